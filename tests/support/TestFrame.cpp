/*
 * Creates a real main frame while a hook records and answers its message boxes. The hook goes in
 * before the frame is made, so that boxes shown during creation are caught, and comes out after
 * the window is destroyed.
 */
#include "tests/support/TestFrame.h"

#include "platform/Seams.h"
#include "platform/WinApp.h"
#include "platform/internal/MessagePump.h"

int CTestFrame::DefaultAnswer(const CTestBox& box) {
    // The mask drops the icon and default-button bits, leaving the button set to compare.
    return (box.nType & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
}

CTestFrame::CTestFrame(BOOL bShow, std::function<int(const CTestBox&)> answer)
    : m_answer(std::move(answer)), m_bCreated(FALSE), m_pFrame(nullptr), m_hWnd(nullptr) {
    seam::SetMessageBoxHook(
        [this](HWND hOwner, const std::string& text, const std::string& caption, UINT nType) {
            m_boxes.push_back(CTestBox{hOwner, text, caption, nType});
            return m_answer ? m_answer(m_boxes.back()) : DefaultAnswer(m_boxes.back());
        });
    CMainFrame* pFrame = new CMainFrame;
    m_bCreated = pFrame->Create(nullptr, "RadarScene test");
    if (!m_bCreated)
        return; // the frame deleted itself
    m_pFrame = pFrame;
    m_hWnd = pFrame->m_hWnd;
    if (bShow)
        pFrame->ShowWindow(SW_SHOW);
}

CTestFrame::~CTestFrame() {
    if (CMainFrame* pFrame = Frame())
        pFrame->DestroyWindow();
    seam::SetMessageBoxHook(nullptr);
}

CMainFrame* CTestFrame::Frame() const {
    // The stored pointer is only compared, never followed, so this works after the frame has
    // deleted itself.
    return m_hWnd && CWnd::FromHandle(m_hWnd) == m_pFrame ? m_pFrame : nullptr;
}

void CTestFrame::Pump() {
    plat::PumpModal(nullptr);
}
