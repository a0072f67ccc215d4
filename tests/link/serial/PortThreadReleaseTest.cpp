#include <gtest/gtest.h>

#include <chrono>

#include "common/WaitUntil.h"
#include "link/serial/PortThreadRelease.h"
#include "link/serial/SlowClosingSerialPort.h"

using namespace Telk;
using Telk::Test::SlowClosingSerialPort;
using std::chrono::milliseconds;

// The end waits for a serial link being let go on a thread of its own only
// until its bound: a port whose closing does not return (here, until the
// test lets it) leaves the wait at the bound, saying that one was left;
// once it has closed, the wait finds none left.
TEST(PortThreadRelease, TheWaitForReleasesEndsAtItsBound)
{
    const auto port = SlowClosingSerialPort::letGoOnItsPortsThread(milliseconds(60000));
    ASSERT_TRUE(port->closing);
    const auto until = std::chrono::steady_clock::now() + milliseconds(300);
    EXPECT_FALSE(PortThreadRelease::waitForReleases(until));
    EXPECT_GE(std::chrono::steady_clock::now(), until);
    EXPECT_FALSE(port->closed) << "the port closed by itself before the test let it";
    port->endReturned = true;
    EXPECT_TRUE(PortThreadRelease::waitForReleases(std::chrono::steady_clock::now() + Telk::Test::kWaitBound));
    EXPECT_TRUE(port->closed);
}
