// Modal message boxes: a GTK dialog run by a loop of our own, so that the thread's timer ticks
// and messages go on being dispatched while the box waits for its answer.
#include "platform/internal/MessageBox.h"

#include "platform/Seams.h"
#include "platform/internal/Activation.h"
#include "platform/internal/BoxKeys.h"
#include "platform/internal/CloseRequest.h"
#include "platform/internal/DisplayKind.h"
#include "platform/internal/Gbk.h"
#include "platform/internal/HostWindowWrap.h"
#include "platform/internal/IconImage.h"
#include "platform/internal/LastError.h"
#include "platform/internal/MessagePump.h"
#include "platform/internal/OpenBoxes.h"
#include "platform/internal/StderrLines.h"
#include "platform/internal/UnattendedFlag.h"
#include "platform/internal/WaylandBoxes.h"
#include "platform/internal/WindowList.h"
#include "platform/internal/X11.h"
#include "platform/internal/X11Boxes.h"
#include "platform/internal/X11Server.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtk/gtk.h>
#include <vector>

namespace {

// GTK is set up once, on the first box that is really shown; the display it opened stays open
// until the process ends, so this state has no reset.
enum GtkDisplayState { GTK_NOT_TRIED, GTK_OPEN, GTK_UNAVAILABLE };
struct CMessageBoxState {
    GtkDisplayState m_display;
};
CMessageBoxState g_messageBoxes;

// A box's loop sleeps until something comes for it. Where the program's windows are not X11
// windows their events arrive on a connection the loop cannot watch, so it looks at the
// thread's messages this often (ms); where a close request could not be given a descriptor to
// wake the loop, this often.
constexpr int kUnwatchedWaitMs = 5;
constexpr int kUnwakeableWaitMs = 100;

// One box while it is shown: what it answers to, the answer once one is given, and whether it
// has the focus.
struct CBoxState {
    UINT m_nType;
    int m_nResponse;
    BOOL m_bAnswered;
    BOOL m_bFocused;
    // The letters underlined in the Yes and No buttons' labels, as the user's language writes
    // them ("_Ja" and "_Nein" in German).
    plat::BOXMNEMONICS m_mnemonics;
};

BOOL IsYesNo(UINT nType) {
    return (nType & MB_TYPEMASK) == MB_YESNO;
}

// Escape, the window's close box and any other dismissal without a button count as No in a
// Yes/No box and as OK in an OK box.
int DismissedAnswer(UINT nType) {
    return IsYesNo(nType) ? IDNO : IDOK;
}

// Return chooses the first button: Yes in a Yes/No box, OK in an OK box.
int DefaultAnswer(UINT nType) {
    return IsYesNo(nType) ? IDYES : IDOK;
}

// GTK on the display. An X server that is there but turns a connection away is tried again for
// a second, as it is for the program's windows. GTK does not say why it could not be set up:
// the display it could not open is the reason, reported once, as the boxes go to standard
// error from then on.
BOOL InitGtk() {
    if (!plat::x11::OpenRetryingRefusals([] { return gtk_init_check(nullptr, nullptr); })) {
        plat::SetError("GTK cannot open display '%s'", plat::DisplayName());
        plat::Report("%s", plat::ErrorText());
        return FALSE;
    }
    plat::x11::WatchBoxes();
    return TRUE;
}

// Every box carries the program's icon, the one its windows have.
void SetBoxIcon() {
    GdkPixbuf* pIcon = plat::DecodeAppIcon();
    if (!pIcon)
        return;
    gtk_window_set_default_icon(pIcon);
    g_object_unref(pIcon);
}

// GTK is set up on the first box that is really shown, on the window system of the program's
// windows, whatever GDK_BACKEND asks for (some desktops set it for every program): GDK would
// take it over the allowed backend, so it is set aside while GTK opens its display and put
// back after. The numeric locale stays "C" for the rest of the program; only the categories
// that the box's texts and buttons need follow the user's locale.
BOOL OpenDisplay() {
    GtkDisplayState& state = g_messageBoxes.m_display;
    if (state == GTK_NOT_TRIED) {
        state = GTK_UNAVAILABLE;
        if (const char* pszBackend = plat::DisplayBackend(plat::GetDisplayKind())) {
            gdk_set_allowed_backends(pszBackend);
            gtk_disable_setlocale();
            std::setlocale(LC_CTYPE, "");
            std::setlocale(LC_MESSAGES, "");
            const char* pszAsked = std::getenv("GDK_BACKEND");
            const BOOL bAsked = pszAsked != nullptr;
            const std::string strAsked = bAsked ? pszAsked : "";
            unsetenv("GDK_BACKEND");
            if (InitGtk()) {
                plat::wayland::WatchBoxes();
                SetBoxIcon();
                state = GTK_OPEN;
            }
            if (bAsked)
                setenv("GDK_BACKEND", strAsked.c_str(), 1);
        }
    }
    return state == GTK_OPEN;
}

// Whether there is a font to set a box's texts in: with no font installed at all, Pango measures
// a line of text hundreds of thousands of pixels high, and a box of such lines would be taller
// than any window may be.
BOOL HasFont() {
    PangoContext* pContext = gdk_pango_context_get();
    PangoFontDescription* pDescription = pango_font_description_from_string("Sans");
    PangoFont* pFont = pango_context_load_font(pContext, pDescription);
    pango_font_description_free(pDescription);
    g_object_unref(pContext);
    if (!pFont)
        return FALSE;
    g_object_unref(pFont);
    return TRUE;
}

int ReportOnStandardError(const std::string& text, const std::string& caption, UINT nType) {
    // One space after each colon, whatever space the text begins with.
    const std::size_t nStart = text.find_first_not_of(' ');
    plat::Report("%s: %s", caption.c_str(),
                 nStart == std::string::npos ? "" : text.c_str() + nStart);
    std::fflush(stderr);
    return DismissedAnswer(nType);
}

const char* IconName(UINT nType) {
    switch (nType & MB_ICONMASK) {
    case MB_ICONQUESTION:
        return "dialog-question";
    case MB_ICONWARNING:
        return "dialog-warning";
    case MB_ICONERROR:
        return "dialog-error";
    case MB_ICONINFORMATION:
        return "dialog-information";
    default:
        return nullptr;
    }
}

// Button labels come from GTK's own translations, so they follow the user's locale.
const char* TranslatedLabel(const char* pszLabel) {
    return g_dgettext("gtk30", pszLabel);
}

void OnResponse(GtkDialog*, gint nResponse, gpointer pData) {
    CBoxState* pState = static_cast<CBoxState*>(pData);
    if (pState->m_bAnswered)
        return;
    switch (nResponse) {
    case GTK_RESPONSE_YES:
        pState->m_nResponse = IDYES;
        break;
    case GTK_RESPONSE_NO:
        pState->m_nResponse = IDNO;
        break;
    case GTK_RESPONSE_OK:
        pState->m_nResponse = IDOK;
        break;
    default:
        pState->m_nResponse = DismissedAnswer(pState->m_nType);
        break;
    }
    pState->m_bAnswered = TRUE;
}

// Escape and the close box ask to delete the dialog. The dialog has answered as dismissed by
// then; the box's loop destroys it, so GTK must not.
gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer) {
    return TRUE;
}

// The box's focus counts for the program's activation.
gboolean OnFocusChange(GtkWidget*, GdkEventFocus* pEvent, gpointer pData) {
    CBoxState* pState = static_cast<CBoxState*>(pData);
    const BOOL bGained = pEvent->in != 0;
    if (pState->m_bFocused != bGained) {
        pState->m_bFocused = bGained;
        plat::OnBoxFocusChanged(bGained);
    }
    return FALSE;
}

// The underlined letter of a button's label.
guint Mnemonic(GtkWidget* pButton) {
    GtkWidget* pLabel = gtk_bin_get_child(GTK_BIN(pButton));
    return GTK_IS_LABEL(pLabel)
               ? gdk_keyval_to_lower(gtk_label_get_mnemonic_keyval(GTK_LABEL(pLabel)))
               : 0;
}

gboolean OnKeyPress(GtkWidget* pDialog, GdkEventKey* pEvent, gpointer pData) {
    const CBoxState* pState = static_cast<const CBoxState*>(pData);
    const plat::BOXKEY key = {pEvent->keyval, pEvent->hardware_keycode,
                              (pEvent->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0};
    switch (plat::BoxAnswerForKey(pState->m_nType, key, pState->m_mnemonics)) {
    case IDYES:
        gtk_dialog_response(GTK_DIALOG(pDialog), GTK_RESPONSE_YES);
        return TRUE;
    case IDNO:
        gtk_dialog_response(GTK_DIALOG(pDialog), GTK_RESPONSE_NO);
        return TRUE;
    default:
        return FALSE;
    }
}

// How wide a box must be for the window manager to show its whole caption: the caption in the
// box's own font made bold (title bars set it bold), and room beside it for the title bar's
// icon and buttons.
int CaptionWidth(GtkWidget* pDialog, const std::string& caption) {
    constexpr int kTitleBarExtras = 128;
    PangoLayout* pLayout = gtk_widget_create_pango_layout(pDialog, caption.c_str());
    PangoAttrList* pAttributes = pango_attr_list_new();
    pango_attr_list_insert(pAttributes, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    pango_layout_set_attributes(pLayout, pAttributes);
    pango_attr_list_unref(pAttributes);
    int nWidth = 0, nHeight = 0;
    pango_layout_get_pixel_size(pLayout, &nWidth, &nHeight);
    g_object_unref(pLayout);
    return nWidth + kTitleBarExtras;
}

GtkWidget* CreateDialog(const std::string& text, const std::string& caption, CBoxState* pState) {
    GtkWidget* pDialog = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(pDialog), caption.c_str());
    gtk_window_set_modal(GTK_WINDOW(pDialog), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(pDialog), FALSE);
    gtk_window_set_position(GTK_WINDOW(pDialog), GTK_WIN_POS_CENTER);
    gtk_window_set_skip_taskbar_hint(GTK_WINDOW(pDialog), TRUE);
    gtk_widget_set_size_request(pDialog, CaptionWidth(pDialog, caption), -1);

    GtkWidget* pRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    gtk_container_set_border_width(GTK_CONTAINER(pRow), 12);
    if (const char* pszIcon = IconName(pState->m_nType)) {
        GtkWidget* pImage = gtk_image_new_from_icon_name(pszIcon, GTK_ICON_SIZE_DIALOG);
        gtk_widget_set_valign(pImage, GTK_ALIGN_START);
        gtk_box_pack_start(GTK_BOX(pRow), pImage, FALSE, FALSE, 0);
    }
    GtkWidget* pLabel = gtk_label_new(text.c_str());
    gtk_label_set_xalign(GTK_LABEL(pLabel), 0.0f);
    gtk_label_set_line_wrap(GTK_LABEL(pLabel), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(pLabel), 60);
    gtk_box_pack_start(GTK_BOX(pRow), pLabel, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(pDialog))), pRow);
    gtk_widget_show_all(pRow);

    // The first button is the default: it has the focus, so Return chooses it.
    GtkWidget* pFirst;
    if (IsYesNo(pState->m_nType)) {
        pFirst =
            gtk_dialog_add_button(GTK_DIALOG(pDialog), TranslatedLabel("_Yes"), GTK_RESPONSE_YES);
        GtkWidget* pNo =
            gtk_dialog_add_button(GTK_DIALOG(pDialog), TranslatedLabel("_No"), GTK_RESPONSE_NO);
        gtk_dialog_set_default_response(GTK_DIALOG(pDialog), GTK_RESPONSE_YES);
        pState->m_mnemonics = {Mnemonic(pFirst), Mnemonic(pNo)};
    } else {
        pFirst =
            gtk_dialog_add_button(GTK_DIALOG(pDialog), TranslatedLabel("_OK"), GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(pDialog), GTK_RESPONSE_OK);
    }
    gtk_widget_grab_focus(pFirst);

    g_signal_connect(pDialog, "response", G_CALLBACK(OnResponse), pState);
    g_signal_connect(pDialog, "key-press-event", G_CALLBACK(OnKeyPress), pState);
    g_signal_connect(pDialog, "delete-event", G_CALLBACK(OnDelete), nullptr);
    g_signal_connect(pDialog, "focus-in-event", G_CALLBACK(OnFocusChange), pState);
    g_signal_connect(pDialog, "focus-out-event", G_CALLBACK(OnFocusChange), pState);
    return pDialog;
}

// The sooner of two time limits in ms, where -1 is none.
int Sooner(int nA, int nB) {
    if (nA < 0)
        return nB;
    return nB < 0 ? nA : MIN(nA, nB);
}

// One round of GTK's own loop: sleeps until GTK or the program's windows get an event, a close
// request arrives or nTimeoutMs pass (-1: no limit), then dispatches what GTK has ready.
void IterateGtk(int nTimeoutMs) {
    GMainContext* pContext = g_main_context_default();
    if (!g_main_context_acquire(pContext))
        return;
    gint nMaxPriority = 0;
    g_main_context_prepare(pContext, &nMaxPriority);
    // GTK's descriptors first, as its check expects them, then the two of our own. Where GTK has
    // more than there is room for, it says how many, and is asked again with room for all.
    std::vector<GPollFD> fds(16);
    gint nContextTimeout = -1;
    gint nGtkFds;
    for (;;) {
        const gint nRoom = gint(fds.size()) - 2;
        nGtkFds = g_main_context_query(pContext, nMaxPriority, &nContextTimeout, fds.data(), nRoom);
        if (nGtkFds <= nRoom)
            break;
        fds.resize(std::size_t(nGtkFds) + 2);
    }
    gint nFds = nGtkFds;
    const int fdWindows = plat::x11::ConnectionFd();
    if (fdWindows >= 0)
        fds[nFds++] = GPollFD{fdWindows, G_IO_IN, 0};
    else if (!plat::Windows().empty())
        nTimeoutMs = Sooner(nTimeoutMs, kUnwatchedWaitMs);
    const int fdClose = plat::CloseRequestFd();
    if (fdClose >= 0)
        fds[nFds++] = GPollFD{fdClose, G_IO_IN, 0};
    else
        nTimeoutMs = Sooner(nTimeoutMs, kUnwakeableWaitMs);
    g_poll(fds.data(), guint(nFds), Sooner(nTimeoutMs, nContextTimeout));
    const BOOL bReady = g_main_context_check(pContext, nMaxPriority, fds.data(), nGtkFds);
    if (bReady)
        g_main_context_dispatch(pContext);
    g_main_context_release(pContext);
    // GTK dispatches one event at a time: the rest of what it has read goes too, so that the
    // boxes' focus is known before the pump reads the windows' events again. A round woken only
    // by a timer or the windows has nothing of GTK's to finish, and asks GTK nothing more.
    if (bReady)
        while (g_main_context_iteration(pContext, FALSE)) {
        }
    plat::OnBoxEventsRead();
}

// The box's own loop, a round at a time: the thread's messages and due timer ticks (the owner's
// input is dropped), then GTK's events, sleeping until one of them comes or the next timer
// falls due. A timer tick may open another box inside the round; a box that was answered
// meanwhile ends its loop as soon as control comes back to it.
int RunDialog(HWND hOwner, const std::string& text, const std::string& caption, UINT nType) {
    CBoxState state = {nType, 0, FALSE, FALSE, {0, 0}};
    GtkWidget* pDialog = CreateDialog(text, caption, &state);
    plat::x11::SetBoxOwner(pDialog, hOwner);
    gtk_window_present(GTK_WINDOW(pDialog));

    const BOOL bOwned = plat::IsWindow(hOwner);
    while (!state.m_bAnswered) {
        const int nSleep = plat::PumpModal(hOwner);
        // A close request ends every box as dismissed, so that the handlers that opened them
        // return and the main window can close. An owned window goes with its owner: a box
        // whose owner was destroyed meanwhile is dismissed, so nothing waits on a window that
        // is gone.
        if (!state.m_bAnswered && (plat::CloseRequested() || (bOwned && !plat::IsWindow(hOwner)))) {
            state.m_nResponse = DismissedAnswer(nType);
            state.m_bAnswered = TRUE;
        }
        if (state.m_bAnswered)
            break;
        IterateGtk(nSleep);
    }

    g_signal_handlers_disconnect_by_data(pDialog, &state);
    if (state.m_bFocused)
        plat::OnFocusedBoxClosed();
    gtk_widget_destroy(pDialog);
    gdk_display_flush(gdk_display_get_default());
    return state.m_nResponse;
}

} // namespace

int plat::ShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    // With nobody at the controls, the boxes of the program's windows are never shown.
    if (IsUnattended() && IsWindow(hOwner))
        return DefaultAnswer(nType);
    const std::string text = GbkToUtf8(lpszText);
    const std::string caption = GbkToUtf8(lpszCaption);
    COpenBox openBox;
    // A copy, so that a hook may replace itself while it answers.
    if (const seam::MessageBoxHook hook = seam::GetMessageBoxHook())
        return hook(hOwner, text, caption, nType);
    // A program that draws into another program's window shows no box of its own; where no box
    // can be shown, or no font can set it, its text goes to standard error.
    if (HostWindow() || !OpenDisplay() || !HasFont())
        return ReportOnStandardError(text, caption, nType);
    return RunDialog(hOwner, text, caption, nType);
}
