/*
 * Runs the tests on Qt's offscreen platform, which must be chosen before the application object
 * exists.
 */
#include "qt/QtPlatform.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    qv::installQtPlatform();
    return RUN_ALL_TESTS();
}
