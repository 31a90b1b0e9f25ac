// Every engine test runs with a Qt application object, as the program does.

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class QtAppEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "engine-tests";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv); // lives until the process ends
        }
    }
};

const testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new QtAppEnvironment);

} // namespace
