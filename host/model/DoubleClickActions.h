#pragma once

#include "model/List.h"

/// The command that a double click on one type of drawing object runs.
class CNyDoubleClickAction final : public CNyWithCommand<CNyDescribedElement>
{
public:
    QString GetObjectName() const { return m_strObjectName; }
    void SetObjectName(const QString& name) { Assign(m_strObjectName, name); }

private:
    friend class CNySchema;
    QString m_strObjectName;
};

/// The double-click actions of a file.
class CNyDoubleClickRoot final : public CNyCollection<CNyDoubleClickAction>
{};
