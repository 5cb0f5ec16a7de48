/*
 * Holds waiting messages in one first-in, first-out queue and the quit request apart from it as a
 * flag, so the pump can report the quit after the queue has run empty.
 */
#include "platform/internal/MessageQueue.h"

#include <deque>

namespace {
struct CQueuedMessage {
    MSG m_msg;
    BOOL m_bInput;
};

struct CQueueState {
    std::deque<CQueuedMessage> m_messages;
    BOOL m_bQuitPosted = FALSE;
    int m_nQuitPosted = 0;
    // Outlives the quit request: taking WM_QUIT clears the flag but leaves this code.
    int m_nQuitCode = 0;
};
CQueueState g_queue;
} // namespace

void plat::QueueMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bInput) {
    g_queue.m_messages.push_back(CQueuedMessage{MSG{hWnd, message, wParam, lParam}, bInput});
}

void plat::PurgeWindowMessages(HWND hWnd) {
    std::deque<CQueuedMessage>& messages = g_queue.m_messages;
    // Erasing from a deque invalidates its iterators, so the walk goes on from the one erase
    // returns and asks for end() afresh each round.
    for (auto it = messages.begin(); it != messages.end();)
        it = it->m_msg.hwnd == hWnd ? messages.erase(it) : it + 1;
}

BOOL plat::PeekQueued(MSG* pMsg, BOOL bRemove, BOOL* pbInput) {
    std::deque<CQueuedMessage>& messages = g_queue.m_messages;
    // On an empty queue neither output is written.
    if (messages.empty())
        return FALSE;
    *pMsg = messages.front().m_msg;
    if (pbInput)
        *pbInput = messages.front().m_bInput;
    if (bRemove)
        messages.pop_front();
    return TRUE;
}

std::size_t plat::QueuedCount() {
    return g_queue.m_messages.size();
}

void plat::PostQuit(int nExitCode) {
    // A second post before the first is taken replaces it: codes 1, then 2, give one WM_QUIT
    // carrying 2.
    g_queue.m_bQuitPosted = TRUE;
    g_queue.m_nQuitPosted = nExitCode;
    g_queue.m_nQuitCode = nExitCode;
}

BOOL plat::PeekQuit(MSG* pMsg, BOOL bRemove) {
    if (!g_queue.m_bQuitPosted)
        return FALSE;
    *pMsg = MSG{nullptr, WM_QUIT, WPARAM(g_queue.m_nQuitPosted), 0};
    if (bRemove)
        g_queue.m_bQuitPosted = FALSE;
    return TRUE;
}

int plat::QuitCode() {
    return g_queue.m_nQuitCode;
}

void plat::SetQuitCode(int nExitCode) {
    g_queue.m_nQuitCode = nExitCode;
}

void plat::ResetQueue() {
    g_queue = CQueueState();
}
