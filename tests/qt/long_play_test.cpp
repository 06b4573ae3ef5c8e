// Long play on the real backend: ten thousand moves back to back, with
// hits, misses, lost games and new ones between them, must leave the
// program's memory and its open files where they were.
#include "fixture.h"
#include "form1.h"

#include <QDir>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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

// What the program holds open, one line each, to tell on a failure.
std::vector<std::string> open_files()
{
    std::vector<std::string> held;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;  // the listing's own, closed by now
        held.push_back(std::filesystem::read_symlink(fd.path(), gone).string());
    }
    return held;
}

std::string lines(const std::vector<std::string>& held)
{
    std::string text;
    for (const auto& file : held)
        text += "\n  " + file;
    return text;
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
    std::vector<std::string> files_warm;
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
    // A file left open by a move would be thousands by now; Qt may open a
    // face again as its font cache drops and makes it anew, once or twice.
    const auto files_end = open_files();
    EXPECT_LE(files_end.size(), files_warm.size() + 2)
        << "open after warming up:" << lines(files_warm) << "\nat the end:" << lines(files_end);
    EXPECT_EQ(form.Text1.text(), "10001");
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed blocks back, so there the resident size
    // tells nothing; its leak check at the end stands in.
    EXPECT_LT(resident_kib() - rss_warm, 8 * 1024) << "KiB resident after warming up: " << rss_warm;
#endif
}
