#pragma once

#include "services/HostResult.h"

#include <QString>

#include <memory>

/// The current settings of a drawing, each by the name of its record.
struct OdDbDatabase
{
    QString clayer = "0";
    QString celtype = "ByLayer";
    QString textstyle = "Standard";
    QString dimstyle = "Standard";
    QString mleaderstyle = "Standard";
    QString cplotstyle = "ByColor";
};

/// An open drawing.
class QvApDocument
{
public:
    OdDbDatabase& GetDatabase() { return m_database; }

private:
    OdDbDatabase m_database;
};

/// The host's drawings. It starts with one, and may have none.
class QvApDocManager
{
public:
    QvApDocument* GetCurrentDocument() const { return m_pCurrent.get(); }
    void CloseCurrentDocument() { m_pCurrent.reset(); }

private:
    std::unique_ptr<QvApDocument> m_pCurrent = std::make_unique<QvApDocument>();
};

QvApDocManager* qvDocManagerPtr();

/// Reads a system variable of the current drawing, such as "CPLOTSTYLE".
HostResult qvedGetVar(const QString& name, QString& value);
