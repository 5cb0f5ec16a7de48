// The main of every unit test program: each test starts and ends with the platform in its
// start-up state, so that nothing one test leaves behind in the platform (a posted message or
// quit request, a timer, a close request, activation, an unattended run, a seam that points into
// the test, a reason kept) reaches the next.
#include "platform/Seams.h"
#include "platform/internal/Activation.h"
#include "platform/internal/CloseRequest.h"
#include "platform/internal/LastError.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/MessageQueue.h"
#include "platform/internal/TimerPump.h"
#include "platform/internal/UnattendedFlag.h"

#include <gtest/gtest.h>

namespace {
void ResetPlatform() {
    seam::Reset();
    plat::ClearError();
    plat::ResetQueue();
    plat::ForgetCloseRequest();
    plat::ResetPump();
    plat::ResetTimers();
    plat::ResetActivation();
    plat::EndUnattended();
}

class CPlatformReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ResetPlatform(); }
    void OnTestEnd(const testing::TestInfo&) override { ResetPlatform(); }
};
} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CPlatformReset);
    return RUN_ALL_TESTS();
}
