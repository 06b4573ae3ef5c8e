#include "message_box.h"

#include "text.h"

namespace forms::win32 {
namespace {

// A Yes/No box has no Cancel, so the desktop's box ignores Escape: here it
// answers No, as on the other backend.  The box's own loop shows every
// message to this hook first.
LRESULT CALLBACK escape_is_no(int code, WPARAM w, LPARAM l)
{
    const MSG* msg = reinterpret_cast<const MSG*>(l);
    if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        PostMessageW(GetAncestor(msg->hwnd, GA_ROOT), WM_COMMAND, IDNO, 0);
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, w, l);
}

}  // namespace

int message_box(HWND owner, const char* title, const std::string& prompt, Buttons buttons, bool fault)
{
    if (buttons == Buttons::ok) {
        MessageBoxW(owner, wide(prompt).c_str(), wide(title).c_str(), MB_OK | (fault ? MB_ICONERROR : 0));
        return answer_ok;
    }
    HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, escape_is_no, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, wide(prompt).c_str(), wide(title).c_str(), MB_YESNO);
    UnhookWindowsHookEx(hook);
    // The box's own answers are IDYES and IDNO, the game's 6 and 7.
    return answer == IDYES ? answer_yes : answer_no;
}

static_assert(answer_ok == IDOK && answer_yes == IDYES && answer_no == IDNO);

}  // namespace forms::win32
