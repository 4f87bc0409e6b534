/*
 * Covers three small readers of the platform. SystemLocale takes the decimal separator and
 * currency symbol from a QLocale. SoundOutputProbe reports output when the device folder holds a
 * playback PCM node or the runtime folder holds a pulse/native socket. SystemInformation extracts
 * PRETTY_NAME from os-release text and builds a summary from files found under a given root
 * folder.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "doubles/TempFolder.h"
#include "shell/SoundOutputProbe.h"
#include "shell/SystemInformation.h"
#include "shell/SystemLocale.h"

namespace fw {
namespace {

struct LocaleCase {
    const char* locale;
    const char* decimal;
    const char* currency;
};

class SystemLocaleMarks : public testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLocaleMarks, ComeFromTheLocaleWithDollarsWhereItNamesNone) {
    // Each locale's marks are compared with the case's strings; for the C locale the currency is
    // expected to be "$".
    const Locale marks = SystemLocale(QLocale(GetParam().locale));
    EXPECT_EQ(marks.DecimalSeparator, GetParam().decimal);
    EXPECT_EQ(marks.CurrencySymbol, GetParam().currency);
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLocaleMarks,
                         testing::Values(LocaleCase{"en_US", ".", "$"}, LocaleCase{"de_DE", ",", "\u20ac"},
                                         LocaleCase{"en_GB", ".", "\u00a3"}, LocaleCase{"C", ".", "$"}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST(SoundOutputProbe, FindsAnAlsaPlaybackDeviceOrASoundServerSocket) {
    test::TempFolder devices, runtime;
    EXPECT_FALSE(SoundOutputProbe(devices.Path(), runtime.Path()).HasSoundOutput());
    // A name ending in c is a capture node and controlC0 is no PCM node, so neither counts; only
    // pcmC0D0p, ending in p, makes the probe report output.
    devices.Write("pcmC0D0c", "");  // a capture device plays nothing
    devices.Write("controlC0", "");
    EXPECT_FALSE(SoundOutputProbe(devices.Path(), runtime.Path()).HasSoundOutput());
    devices.Write("pcmC0D0p", "");
    EXPECT_TRUE(SoundOutputProbe(devices.Path(), runtime.Path()).HasSoundOutput());

    test::TempFolder noDevices;
    runtime.Write("pulse/native", "");
    // A missing device folder is not an error; the socket alone is enough. With an empty runtime
    // path the same setup gives false.
    EXPECT_TRUE(SoundOutputProbe(noDevices.Path() / "missing", runtime.Path()).HasSoundOutput());
    EXPECT_FALSE(SoundOutputProbe(noDevices.Path() / "missing", "").HasSoundOutput());
}

TEST(SystemInformation, NamesTheSystemFromItsReleaseFile) {
    // Double quotes around the value are removed, an unquoted value is kept as is, and text
    // without PRETTY_NAME gives an empty string.
    EXPECT_EQ(SystemInformation::PrettyName("NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(SystemInformation::PrettyName("PRETTY_NAME=Plain\n"), "Plain");
    EXPECT_EQ(SystemInformation::PrettyName("NAME=Debian\n"), "");

    test::TempFolder root;
    // Single quotes around the value are removed too.
    root.Write("etc/os-release", "PRETTY_NAME='Test OS 1'\n");
    // Two processor entries with the same model must give "Test CPU (2 cores)".
    root.Write("proc/cpuinfo", "processor\t: 0\nmodel name\t: Test CPU\nprocessor\t: 1\nmodel name\t: Test CPU\n");
    // 2048000 kB divided by 1024 gives 2000 MB.
    root.Write("proc/meminfo", "MemTotal:        2048000 kB\n");
    const auto text = SystemInformation(root.Path()).Text();
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("Operating system: Test OS 1\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("Processor: Test CPU (2 cores)\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("Memory: 2000 MB\n"), std::string::npos) << *text;
    // Only the label is checked for the kernel line, because its value is not set by the files
    // written here.
    EXPECT_NE(text->find("Kernel: "), std::string::npos);
}

}  // namespace
}  // namespace fw
