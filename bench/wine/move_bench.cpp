// One move under Wine as the player sees it: from the tick to the last of
// the nine cells painted.  Beside it a bare window that does the least a
// program can for the same: reads the same ten files whole with
// CreateFile and ReadFile and paints nine child windows with their pixels
// as the files hold them.  Then the move again with each of the two
// pictures at the limits as the empty cell, beside the move with the
// game's own.  Run in the folder of the game's pictures.
#include "counter.h"
#include "form1.h"
#include "limit_pictures.h"
#include "move_files.h"
#include "row.h"
#include "stats.h"
#include "win32/runtime.h"

#include <windows.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const auto now_ms = forms::win32::counter_ms;

constexpr int samples = 40;

// Runs the messages until none of `cells` has anything left to paint.
void until_painted(const std::vector<HWND>& cells)
{
    for (;;) {
        bool pending = false;
        for (HWND cell : cells)
            pending = pending || GetUpdateRect(cell, nullptr, FALSE);
        if (!pending)
            break;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    GdiFlush();
}

std::vector<HWND> children(HWND parent, const wchar_t* window_class)
{
    std::vector<HWND> found;
    for (HWND h = nullptr; (h = FindWindowExW(parent, h, window_class, nullptr));)
        found.push_back(h);
    return found;
}

// The floor: the files read whole, each cell painted straight from the
// bytes of its file, which is a DIB already.
class Bare {
public:
    Bare()
    {
        WNDCLASSW c{};
        c.lpfnWndProc = DefWindowProcW;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = L"BareMove";
        RegisterClassW(&c);
        c.lpfnWndProc = cell_proc;
        c.lpszClassName = L"BareCell";
        RegisterClassW(&c);
        window_ = CreateWindowW(L"BareMove", L"bare", WS_OVERLAPPED | WS_VISIBLE, 400, 100, 160, 160, nullptr, nullptr,
                                c.hInstance, nullptr);
        for (int i = 0; i < 9; ++i) {
            HWND cell = CreateWindowW(L"BareCell", nullptr, WS_CHILD | WS_VISIBLE, 4 + 40 * (i % 3), 4 + 40 * (i / 3),
                                      41, 41, window_, nullptr, c.hInstance, nullptr);
            SetWindowLongPtrW(cell, GWLP_USERDATA, LONG_PTR(&files_[i]));
            cells_.push_back(cell);
        }
        until_painted(cells_);
    }
    ~Bare() { DestroyWindow(window_); }

    void move(int wuzzet)
    {
        for (int i = 0; i < 10; ++i) {
            std::vector<unsigned char>& into = files_[i < 9 ? i : wuzzet];
            if (!bench::read_whole(bench::move_pictures[i], into))
                throw std::runtime_error("the bare window cannot open its pictures");
        }
        for (HWND cell : cells_)
            InvalidateRect(cell, nullptr, FALSE);
        until_painted(cells_);
    }

private:
    static LRESULT CALLBACK cell_proc(HWND h, UINT message, WPARAM w, LPARAM l)
    {
        if (message != WM_PAINT)
            return DefWindowProcW(h, message, w, l);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        const auto& file = *reinterpret_cast<const std::vector<unsigned char>*>(GetWindowLongPtrW(h, GWLP_USERDATA));
        if (file.size() > 54) {
            const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + 14);
            const DWORD offset = *reinterpret_cast<const DWORD*>(file.data() + 10);
            SetDIBitsToDevice(dc, 0, 0, 41, 41, 0, 0, 0, 41, file.data() + offset, info, DIB_RGB_COLORS);
        }
        EndPaint(h, &ps);
        return 0;
    }

    HWND window_;
    std::vector<HWND> cells_;
    std::vector<unsigned char> files_[9];
};

// One move of the game's, timed.
double game_move(Form1& form, const std::vector<HWND>& cells)
{
    const double start = now_ms();
    form.Timer1.tick();
    until_painted(cells);
    return now_ms() - start;
}

std::string ms(double v) { return bench::fixed(v, 2) + " ms"; }

}  // namespace

int main()
try {
    forms::win32::Runtime rt(forms::design::form1());
    Form1 form(rt);
    const HWND window = rt.open(form);
    // As go! shows them.
    for (forms::PictureBox* cell : {&form.Picture1, &form.Picture2, &form.Picture3, &form.Picture4, &form.Picture5,
                                    &form.Picture6, &form.Picture7, &form.Picture8, &form.Picture9})
        cell->set_visible(true);
    const std::vector<HWND> cells = children(window, L"MrWuzzet.Picture");
    if (cells.size() != 9)
        throw std::runtime_error("the game's window has " + std::to_string(cells.size()) + " cells");
    until_painted(cells);

    Bare bare;
    std::vector<double> game, floor;
    for (int i = 0; i < samples; ++i) {
        game.push_back(game_move(form, cells));
        const double bare_start = now_ms();
        bare.move(i % 9);
        floor.push_back(now_ms() - bare_start);
    }
    const double g = bench::median(game), f = bench::median(floor);
    bench::print({"move under Wine, tick to the last cell painted", ms(g),
                  "a bare window reading the ten files, painting nine: " + ms(f), bench::fixed(g / f, 2), "<= 1.5",
                  g <= 1.5 * f});

    // The same moves with a picture at the limits for the empty cell.
    const std::filesystem::path assets = std::filesystem::current_path();
    const std::filesystem::path limits = std::filesystem::temp_directory_path() / "mrwuzzet-limits";
    std::filesystem::create_directories(limits);
    std::filesystem::copy_file(assets / "wuzzet.bmp", limits / "wuzzet.bmp",
                               std::filesystem::copy_options::overwrite_existing);
    for (const auto& [name, bytes] : {std::pair{"48 MB 4000 x 4000 24-bit", limits::uncompressed()},
                                      std::pair{"1 KB run-length 4000 x 4000", limits::run_length()}}) {
        write_file((limits / "nowuzzet.bmp").string(), bytes);
        // Turn about, so that the machine's other work weighs on both alike.
        std::vector<double> limit_moves, own_moves;
        for (int i = 0; i < samples; ++i) {
            std::filesystem::current_path(limits);
            limit_moves.push_back(game_move(form, cells));
            std::filesystem::current_path(assets);
            own_moves.push_back(game_move(form, cells));
        }
        const double with = bench::median(limit_moves), own = bench::median(own_moves);
        bench::print({std::string("move under Wine, a ") + name + " empty cell", ms(with), "the game's own: " + ms(own),
                      bench::fixed(with - own, 2, true) + " ms", "<= +2 ms", with - own <= 2});
    }
    std::filesystem::remove_all(limits);
} catch (const std::exception& e) {
    std::fprintf(stderr, "move_bench: %s\n", e.what());
    return 1;
}
