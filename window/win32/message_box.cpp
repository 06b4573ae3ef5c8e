#include "message_box.h"

#include "utf16.h"

namespace forms::win32 {
namespace {

// The answer Escape gives while the hook below is set.
int escape_answer = IDCANCEL;

// A Yes/No box has no Cancel, so the desktop's box ignores Escape: here
// it gives the box's escape answer.  The box's own loop shows every
// message to this hook first.
LRESULT CALLBACK escape_answers(int code, WPARAM w, LPARAM l)
{
    const MSG* msg = reinterpret_cast<const MSG*>(l);
    if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        PostMessageW(GetAncestor(msg->hwnd, GA_ROOT), WM_COMMAND, WPARAM(escape_answer), 0);
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, w, l);
}

}  // namespace

int message_box(HWND owner, const BoxRequest& box)
{
    const std::wstring prompt = wide(box.prompt), title = wide(box.title);
    if (box.buttons == Buttons::ok) {
        MessageBoxW(owner, prompt.c_str(), title.c_str(), MB_OK | (box.fault ? MB_ICONERROR : 0));
        return answer_ok;
    }
    escape_answer = box.escape;
    HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, escape_answers, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, prompt.c_str(), title.c_str(), MB_YESNO);
    UnhookWindowsHookEx(hook);
    // The box's own answers are IDYES and IDNO, the game's 6 and 7.
    return answer == IDYES ? answer_yes : answer_no;
}

static_assert(answer_ok == IDOK && answer_yes == IDYES && answer_no == IDNO);

}  // namespace forms::win32
