#pragma once

#include "controls/Notify.h"

#include <functional>
#include <utility>
#include <vector>

/// The owner of a control under test. It notes the codes that it is sent.
class CRecordingOwner final : public CNotifyWnd
{
public:
    int OnNotify(const Notification& notification) override
    {
        m_codes.push_back(notification.code);
        return answer ? answer(notification.code) : 1;
    }

    /// The codes since the last call.
    std::vector<int> Take() { return std::exchange(m_codes, {}); }

    /// What the owner does with a code; without it every answer is 1.
    std::function<int(int code)> answer;

private:
    std::vector<int> m_codes;
};
