#include "platform/qt/appearance.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One application for all Qt tests, on the offscreen platform unless the caller chose another.
class QtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_qt";
        static char *argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        app_->setQuitOnLastWindowClosed(false);
        // The fonts the program itself loads at its start.
        platform::qt::loadDesignFonts();
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

const auto *environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
