// Shows real message boxes and prints what happens, for the end-to-end tests of the boxes.
//   radar_box_probe [--ok] [--caption] [--hook]
//   radar_box_probe --owner [--nested | --destroy]
//   radar_box_probe --sources N
// The box asks "希望全屏吗?" with Yes and No and the question icon (--ok: an OK button and the
// information icon); --caption gives it the caption "Start FullScreen?", otherwise it has none.
// --hook: the test hook answers Yes and prints "hook <caption> <text>".
// --owner: as at the program's start, a frame window is created hidden, printed as
// "owner <X11 window id>", and owns an OK box ("first <answer>") before it is shown; then the
// shown frame owns the box. The frame's timer 1 ticks every 10 ms while that box is open, each
// tick printed as "tick <n> open <boxes open>". --nested: tick 5 opens a second Yes/No box,
// caption "Nested", text "第二个框", and prints "inner <answer>" when it is answered.
// --destroy: tick 10 destroys the frame's window, printing "destroyed". After the box the timer
// stops and the probe waits up to 10 s for a key press or click and prints it as
// "key <virtual-key code>" or "click". A close request to the frame prints "close".
// --sources N: before the box, N descriptors of pipes are watched on GLib's main context, more
// than a box's loop has room for at first; half a second after the start, another thread writes
// to the last pipe, and its watch prints "source ready" when GLib dispatches it.
// Every run ends with "answer IDYES", "answer IDNO" or "answer IDOK" for the (outer) box.
#include "platform/FrameWnd.h"
#include "platform/Seams.h"
#include "platform/WinApp.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/OpenBoxes.h"
#include "platform/internal/X11.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glib-unix.h>
#include <thread>
#include <unistd.h>

namespace {

// "希望全屏吗?" in GBK.
const char g_szQuestion[] = "\xCF\xA3\xCD\xFB\xC8\xAB\xC6\xC1\xC2\xF0?";
// "第二个框" in GBK.
const char g_szSecondBox[] = "\xB5\xDA\xB6\xFE\xB8\xF6\xBF\xF2";

const char* AnswerName(int nAnswer) {
    switch (nAnswer) {
    case IDOK:
        return "IDOK";
    case IDYES:
        return "IDYES";
    case IDNO:
        return "IDNO";
    default:
        return "other";
    }
}

// What a tick of the owner's timer does besides counting.
enum TickAction { TICK_COUNT, TICK_NESTED_BOX, TICK_DESTROY };

class CBoxOwner : public CFrameWnd {
public:
    explicit CBoxOwner(TickAction action)
        : m_action(action), m_nTicks(0), m_bInput(FALSE), m_bDestroyed(FALSE) {}

    void OnTimer(UINT_PTR nIDEvent);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnClose();

    TickAction m_action;
    int m_nTicks;
    BOOL m_bInput;     // a key press or click has arrived
    BOOL m_bDestroyed; // the window is gone; the probe keeps the object

protected:
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBoxOwner, CFrameWnd)
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_CLOSE()
END_MESSAGE_MAP()

void CBoxOwner::OnTimer(UINT_PTR) {
    ++m_nTicks;
    std::printf("tick %d open %d\n", m_nTicks, plat::OpenBoxes());
    if (m_action == TICK_NESTED_BOX && m_nTicks == 5) {
        const int nAnswer = MessageBox(g_szSecondBox, "Nested", MB_YESNO | MB_ICONWARNING);
        std::printf("inner %s\n", AnswerName(nAnswer));
    }
    if (m_action == TICK_DESTROY && m_nTicks == 10)
        DestroyWindow();
}

void CBoxOwner::OnKeyDown(UINT nChar, UINT, UINT) {
    std::printf("key %u\n", nChar);
    m_bInput = TRUE;
}

void CBoxOwner::OnLButtonDown(UINT, CPoint) {
    std::printf("click\n");
    m_bInput = TRUE;
}

// A close request is only reported: the probe closes its frame itself.
void CBoxOwner::OnClose() {
    std::printf("close\n");
}

void CBoxOwner::PostNcDestroy() {
    std::printf("destroyed\n");
    m_bDestroyed = TRUE;
}

int RunOwnedBox(TickAction action, UINT nType, LPCSTR lpszCaption) {
    CBoxOwner* pOwner = new CBoxOwner(action);
    const RECT rect = {100, 100, 400, 300};
    if (!pOwner->Create(nullptr, "box owner", WS_OVERLAPPEDWINDOW, rect)) {
        std::fprintf(stderr, "radar_box_probe: the owner window cannot be created\n");
        return 1;
    }
    std::printf("owner 0x%lx\n", plat::x11::NativeWindow(pOwner->m_hWnd));
    std::printf("first %s\n", AnswerName(pOwner->MessageBox("first", nullptr, MB_OK)));
    pOwner->ShowWindow(SW_SHOW);

    pOwner->SetTimer(1, 10, nullptr);
    const int nAnswer = pOwner->MessageBox(g_szQuestion, lpszCaption, nType);
    std::printf("answer %s\n", AnswerName(nAnswer));
    if (!pOwner->m_bDestroyed) {
        pOwner->KillTimer(1);
        for (int i = 0; i < 1000 && !pOwner->m_bInput; ++i) {
            plat::PumpModal(nullptr);
            AfxWaitMessageMicroseconds(10000);
        }
        pOwner->DestroyWindow();
    }
    delete pOwner;
    return 0;
}

// Watches nSources pipes; another thread writes to the last one half a second on, so that only
// the watch itself can wake the box's loop.
void WatchPipes(int nSources) {
    int fdLast = -1;
    for (int i = 0; i < nSources; ++i) {
        int fds[2];
        if (!g_unix_open_pipe(fds, FD_CLOEXEC, nullptr))
            return;
        g_unix_fd_add(
            fds[0], G_IO_IN,
            [](gint fd, GIOCondition, gpointer) -> gboolean {
                char c;
                if (read(fd, &c, 1) == 1)
                    std::printf("source ready\n");
                return G_SOURCE_REMOVE;
            },
            nullptr);
        fdLast = fds[1];
    }
    std::thread([fdLast] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const ssize_t nWritten = write(fdLast, "", 1);
        (void)nWritten;
    }).detach();
}
} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    UINT nType = MB_YESNO | MB_ICONQUESTION;
    LPCSTR lpszCaption = nullptr;
    BOOL bOwned = FALSE;
    TickAction action = TICK_COUNT;
    int nSources = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ok") == 0) {
            nType = MB_OK | MB_ICONINFORMATION;
        } else if (std::strcmp(argv[i], "--caption") == 0) {
            lpszCaption = "Start FullScreen?";
        } else if (std::strcmp(argv[i], "--hook") == 0) {
            seam::SetMessageBoxHook(
                [](HWND, const std::string& text, const std::string& caption, UINT) {
                    std::printf("hook %s %s\n", caption.c_str(), text.c_str());
                    return IDYES;
                });
        } else if (std::strcmp(argv[i], "--owner") == 0) {
            bOwned = TRUE;
        } else if (std::strcmp(argv[i], "--nested") == 0) {
            action = TICK_NESTED_BOX;
        } else if (std::strcmp(argv[i], "--destroy") == 0) {
            action = TICK_DESTROY;
        } else if (std::strcmp(argv[i], "--sources") == 0 && i + 1 < argc) {
            nSources = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--ok] [--caption] [--hook] [--owner] "
                         "[--nested | --destroy] [--sources N]\n",
                         argv[0]);
            return 2;
        }
    }
    if (nSources > 0)
        WatchPipes(nSources);
    if (bOwned)
        return RunOwnedBox(action, nType, lpszCaption);
    const int nAnswer = ::MessageBox(nullptr, g_szQuestion, lpszCaption, nType);
    std::printf("answer %s\n", AnswerName(nAnswer));
    return 0;
}
