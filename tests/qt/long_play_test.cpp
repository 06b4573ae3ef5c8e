// Long play on the real backend: ten thousand moves back to back, with
// hits, misses, lost games and new ones between them, must leave the
// program's memory and its open files where they were.
#include "fixture.h"
#include "form1.h"

#include <QDir>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

long resident_kib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

long open_files()
{
    long n = 0;
    for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

}  // namespace

TEST(LongPlay, TenThousandMovesKeepMemoryAndOpenFilesFlat)
{
    ASSERT_TRUE(QDir::setCurrent(ASSETS_DIR));
    forms::qt::Runtime rt{forms::design::form1()};
    Form1 form(rt);
    QWidget& window = rt.open(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto widget = [&](const char* name) { return window.findChild<QWidget*>(name); };

    // Every box the play raises is an OK box: close each as the player would.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            press(*box, Qt::Key_Return);
    });
    closer.start(1);

    std::mt19937 chance(7);
    long files_warm = 0;
    [[maybe_unused]] long rss_warm = 0;  // unread under AddressSanitizer
    for (int move = 0; move < 10'000; ++move) {
        if (form.go.caption() == "Go!") {
            QTest::mouseClick(widget("master"), Qt::LeftButton);
            QTest::mouseClick(widget("go"), Qt::LeftButton);
        }
        form.Timer1.tick();
        if (move % 5 == 0) {
            // Mostly hits, so that levels and finishes come too.
            const bool hit = chance() % 4 != 0;
            const int cell = hit && form.target != 0 ? form.target : form.target % 9 + 1;
            QTest::mouseClick(widget(("Picture" + std::to_string(cell)).c_str()), Qt::LeftButton);
        }
        QApplication::processEvents();
        if (move == 1000) {
            rss_warm = resident_kib();
            files_warm = open_files();
        }
    }
    EXPECT_EQ(open_files(), files_warm);
    EXPECT_EQ(form.Text1.text(), "10001");
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed blocks back, so there the resident size
    // tells nothing; its leak check at the end stands in.
    EXPECT_LT(resident_kib() - rss_warm, 8 * 1024) << "KiB resident after warming up: " << rss_warm;
#endif
}
