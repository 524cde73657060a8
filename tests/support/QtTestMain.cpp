// Entry point of the widget tests: GoogleTest inside the program's application object on Qt's
// offscreen platform, with settings and data folders of its own so no test touches the user's
// files, and with the program's own fonts.
#include "widgets/DesignedFonts.h"
#include "widgets/ZorvApplication.h"

#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("ZORV_TEST_KEEP_HOME") && home.isValid())
    {
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
        qputenv("TMPDIR", home.path().toUtf8());
    }
    testing::InitGoogleTest(&argc, argv);
    TZorvApplication app(argc, argv);
    // As the program does: its data folder is zorv/<program name> below XDG_DATA_HOME, and the
    // widgets measure their texts in the fonts the program carries.
    QApplication::setOrganizationName(QStringLiteral("zorv"));
    LoadDesignedFonts();
    return RUN_ALL_TESTS();
}
