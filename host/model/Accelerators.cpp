/*
 * Stores a shortcut's key texts and gives new shortcuts the lowest free id: with MAU_0001 and
 * MAU_0003 taken, the next is MAU_0002.
 */
#include "model/Accelerators.h"

void CNyMenuAccelerator::SetKeys(const QString& modifiers, const QString& key, const QString& virtualKey)
{
    Assign(m_strModifiers, modifiers);
    Assign(m_strKey, key);
    Assign(m_strVirtualKey, virtualKey);
}

CNyMenuAccelerator* CNyMenuAcceleratorRoot::Insert(int position)
{
    for (int number = 1;; ++number) {
        if (const QString id = QString::asprintf("MAU_%04d", number); !FindById(id))
            return Insert(position, id);
    }
}
