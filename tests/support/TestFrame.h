// A real windowed main frame for tests, on SDL's offscreen driver: the start-up question is
// answered No and the start hint OK (or as the test says), the window exists with its
// rendering context current, and every box shown meanwhile is recorded.
#pragma once

#include "app/MainFrame.h"

#include <functional>
#include <string>
#include <vector>

struct CTestBox {
    HWND hOwner;
    std::string text;    // UTF-8
    std::string caption; // UTF-8; the application's name where the program passes none
    UINT nType;
};

class CTestFrame {
public:
    // The answer to a box that the test does not answer itself: No for a Yes/No box, OK
    // otherwise.
    static int DefaultAnswer(const CTestBox& box);

    // Creates the frame and its window; bShow also shows it, as the program does after
    // creation. answer, when given, answers the boxes instead of DefaultAnswer.
    explicit CTestFrame(BOOL bShow = TRUE, std::function<int(const CTestBox&)> answer = nullptr);
    // Destroys the window if it is still there (which deletes the frame) and removes the hook.
    ~CTestFrame();
    CTestFrame(const CTestFrame&) = delete;
    CTestFrame& operator=(const CTestFrame&) = delete;

    // The frame, or null when its creation failed or its window has been destroyed since.
    CMainFrame* Frame() const;
    // Dispatches every waiting message and due timer tick; never blocks.
    void Pump();

    std::function<int(const CTestBox&)> m_answer;
    std::vector<CTestBox> m_boxes; // every box shown since construction, in order
    BOOL m_bCreated;               // Create succeeded

private:
    CMainFrame* m_pFrame;
    HWND m_hWnd;
};
