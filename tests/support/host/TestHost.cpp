#include "support/host/TestHost.h"

#include "services/Look.h"

TestHost::TestHost()
{
    ApplyHostLook();
    Restart();
}

TestHost::~TestHost() = default;

void TestHost::Restart()
{
    m_pSystem.reset();
    m_pSystem = std::make_unique<CNySystem>(Path("profile"));
}
