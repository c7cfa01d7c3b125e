/*
 * Runs the built command-line programs through env and judges them by exit status and captured
 * output, and where files are written also by what lies in a temporary folder. The helper qvedit
 * puts the offscreen setting in front of the editor's arguments; the tests that need other
 * settings or programs call runProgram themselves. The two table-driven tests keep arguments and
 * expected message in one row, so a new case is a new row.
 */
#include "support/Programs.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// The editor run without a display, as a build or a script runs it.
ProgramRun qvedit(const std::vector<std::string>& arguments) {
    // env reads NAME=value words up to the first other word, which it runs as the command, so the
    // setting has to precede the program's path. For {"--export", "a.bmp"} the words end as:
    // setting, editor, --export, a.bmp.
    std::vector<std::string> all{"QT_QPA_PLATFORM=offscreen", QV_QVEDIT};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return runProgram("env", all, true);
}

TEST(CommandLine, ExportsEachFormByItsEnding) {
    const TemporaryFolder folder;
    for (const char* name : {"sample.bmp", "sample.jpg", "sample.emf", "sample.html", "sample.pdf"}) {
        const std::filesystem::path out = folder.path() / name;
        const ProgramRun run = qvedit({"--export", out.string()});
        EXPECT_EQ(run.status, 0) << name << ": " << run.output;
        // This form of file_size throws when the file does not exist, so a missing picture ends
        // the test at this point instead of going on with the next name.
        EXPECT_GT(std::filesystem::file_size(out), 0u) << name;
    }
}

TEST(CommandLine, SaysWhyItCannotExportAndFails) {
    const TemporaryFolder folder;
    // This folder is not created, so a file path below it can be neither opened nor written.
    const std::string missing = (folder.path() / "missing").string();
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--export", (folder.path() / "sample.gif").string()}, "sample.gif names no form"},
        {{"--export", missing + "/sample.emf"}, "sample.emf could not be written"},
        {{"--export", missing + "/sample.pdf"}, "cannot write " + missing + "/sample.pdf"},
        {{missing + "/diagram.qvg", "--export", (folder.path() / "sample.bmp").string()},
         "diagram.qvg cannot be opened"},
        {{"one.qvg", "two.qvg"}, "one file at most"},
        {{"--bogus"}, "Unknown option 'bogus'"},
    };
    for (const auto& [arguments, message] : cases) {
        const ProgramRun run = qvedit(arguments);
        EXPECT_NE(run.status, 0) << message;
        EXPECT_THAT(run.output, HasSubstr(message));
    }
    // The fourth case pairs an unreadable diagram with a target that could be written. The file
    // would be here if the export had gone on after the failed opening.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "sample.bmp"));
}

TEST(CommandLine, SaysOnceThatAMachineWithoutFontsLeavesTextOutOfPictures) {
    const TemporaryFolder folder;
    // The configuration names a cache folder and no font folder, so fontconfig has nowhere to look
    // for fonts. FONTCONFIG_FILE makes it take the place of the machine's own configuration.
    const std::string config =
        toUtf8(folder.write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + folder.path().string() +
                                              "</cachedir></fontconfig>\n"));
    const std::string fontless = "FONTCONFIG_FILE=" + config;
    const std::string picture = (folder.path() / "diagram.bmp").string();
    const struct {
        std::vector<std::string> command;
        const char* program;
    } runs[] = {
        {{fontless, QV_QVSCRIPT, std::string(QV_EXAMPLE_SCRIPTS) + "/diagram.lua",
          (folder.path() / "diagram.qvg").string(), picture},
         "qvscript"},
        {{fontless, "QT_QPA_PLATFORM=offscreen", QV_QVEDIT, "--export", picture}, "qvedit"},
    };
    for (const auto& [command, program] : runs) {
        const ProgramRun run = runProgram("env", command, true);
        EXPECT_EQ(run.status, 0) << program << ": " << run.output;
        EXPECT_THAT(run.output, HasSubstr(std::string(program) + ": No fonts were found"));
        // First and last occurrence are at the same place when the words appear once. They are
        // also equal when the words are absent, so the check above is needed too.
        EXPECT_EQ(run.output.find("No fonts"), run.output.rfind("No fonts")) << program << " says it once";
    }
    // With the machine's fonts, nothing is said.
    const ProgramRun withFonts = runProgram(
        QV_QVSCRIPT, {QV_EXAMPLE_SCRIPTS "/diagram.lua", (folder.path() / "again.qvg").string(), picture}, true);
    EXPECT_THAT(withFonts.output, Not(HasSubstr("No fonts")));
}

TEST(CommandLine, EveryProgramAnswersHelpWithItsUsageAndRefusesAnUnknownOption) {
    const TemporaryFolder folder;
    for (const char* program : {QV_QVEDIT, QV_QVSCRIPT, QV_QVREFERENCE}) {
        // Run in the empty folder, so that a program that takes an option for a file name is seen to make one.
        const auto inFolder = [&](const char* argument) {
            // The option -C belongs to env and changes the folder before the program starts, so it
            // must come before the setting and the program.
            return runProgram("env", {"-C", folder.path().string(), "QT_QPA_PLATFORM=offscreen", program, argument},
                              true);
        };
        const ProgramRun help = inFolder("--help");
        EXPECT_EQ(help.status, 0) << program;
        EXPECT_THAT(help.output, testing::ContainsRegex("[Uu]sage: ")) << program;
        const ProgramRun bogus = inFolder("--bogus");
        EXPECT_NE(bogus.status, 0) << program;
        EXPECT_THAT(bogus.output, testing::ContainsRegex("[Uu]nknown option.*bogus")) << program;
        // Checked inside the loop, after both runs, so that a stray file is charged to the program
        // that made it.
        EXPECT_EQ(folder.fileCount(), 0) << program;
    }
}

} // namespace
} // namespace qv
