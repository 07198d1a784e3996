#pragma once

#include "model/List.h"

/// A keyboard shortcut. Its three key texts are stored as they are spelled.
class CNyMenuAccelerator final : public CNyWithCommand<CNyElement>
{
public:
    QString GetModifiers() const { return m_strModifiers; }
    QString GetKey() const { return m_strKey; }
    /// "true" when the key is the name of a key, "false" when it is a character.
    QString GetVirtualKey() const { return m_strVirtualKey; }
    void SetKeys(const QString& modifiers, const QString& key, const QString& virtualKey);

private:
    friend class CNySchema;
    QString m_strModifiers;
    QString m_strKey;
    QString m_strVirtualKey;
};

/// The keyboard shortcuts of a file.
class CNyMenuAcceleratorRoot final : public CNyCollection<CNyMenuAccelerator>
{
public:
    /// A new shortcut with the first "MAU_" id that no other has.
    CNyMenuAccelerator* Insert(int position);
    CNyMenuAccelerator* Insert(int position, const QString& id) { return Items().Insert(position, id); }
};
