// Sends a window the requests that a desktop's own parts send it, on the X server of DISPLAY:
//   wm_message WINDOW-ID close                     as a window manager's close box does (WM_DELETE_WINDOW);
//   wm_message WINDOW-ID add|remove STATE [STATE]  as a pager or a title-bar double click asks the window
//                                                  manager (_NET_WM_STATE, e.g.
//                                                  _NET_WM_STATE_MAXIMIZED_VERT).
// The id is decimal or 0x-hex.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(x, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

int Usage() {
    std::fprintf(stderr, "usage: wm_message WINDOW-ID close | WINDOW-ID add|remove STATE [STATE]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) return Usage();
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    const bool close = argc == 3 && std::strcmp(argv[2], "close") == 0;
    const bool add = std::strcmp(argv[2], "add") == 0;
    const bool state = (argc == 4 || argc == 5) && (add || std::strcmp(argv[2], "remove") == 0);
    if (window == 0 || *end != '\0' || !(close || state)) return Usage();

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "wm_message: cannot reach the X server\n");
        return 1;
    }
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    xcb_window_t destination = message.window;
    std::uint32_t mask = XCB_EVENT_MASK_NO_EVENT;
    if (close) {
        message.type = Atom(x, "WM_PROTOCOLS");
        message.data.data32[0] = Atom(x, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
    } else {
        message.type = Atom(x, "_NET_WM_STATE");
        message.data.data32[0] = add ? 1 : 0;
        message.data.data32[1] = Atom(x, argv[3]);
        message.data.data32[2] = argc == 5 ? Atom(x, argv[4]) : 0;
        message.data.data32[3] = 2;  // from a pager or another tool acting for the user
        // A state request goes to the root, where the window manager listens for it.
        destination = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    }
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(x, 0, destination, mask, reinterpret_cast<const char*>(&message));
    const Reply<xcb_generic_error_t> error(xcb_request_check(x, sent), &std::free);
    xcb_disconnect(x);
    if (error) {
        std::fprintf(stderr, "wm_message: the request for window %s was refused\n", argv[1]);
        return 1;
    }
    return 0;
}
