#include "platform/x11_frame.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The corner each window's frame was last known at, kept on the window itself.
constexpr const char* KnownCornerProperty = "q763FrameCorner";

template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyOf<Reply> Owned(Reply* reply) {
    return ReplyOf<Reply>(reply, &std::free);
}

xcb_connection_t* Connection() {
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 1, static_cast<uint16_t>(strlen(name)), name);
    const auto reply = Owned(xcb_intern_atom_reply(c, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

struct Atoms {
    xcb_atom_t frameExtents;
    xcb_atom_t supportingWm;
};

const Atoms& AtomsOf(xcb_connection_t* c) {
    static const Atoms atoms{Atom(c, "_NET_FRAME_EXTENTS"), Atom(c, "_NET_SUPPORTING_WM_CHECK")};
    return atoms;
}

// Whether a window manager runs on the display: it names its check window on the root window.
bool ManagerRuns(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t check = AtomsOf(c).supportingWm;
    if (check == XCB_ATOM_NONE) return false;
    const auto reply =
        Owned(xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply.get()) == 4;
}

// What the server says of the window: whether a manager runs, and the frame's corner when the
// manager has framed the window (it is on the screen, which a managed window is only once the
// manager took it, and the manager has set the frame's extents).
struct ServerView {
    bool managed = false;
    std::optional<QPoint> frameCorner;  // in the server's pixels
};

ServerView AskServer(xcb_connection_t* c, xcb_window_t window) {
    ServerView view;
    const xcb_atom_t extentsAtom = AtomsOf(c).frameExtents;
    const auto tree = Owned(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree) return view;
    view.managed = ManagerRuns(c, tree->root);
    if (!view.managed || extentsAtom == XCB_ATOM_NONE) return view;
    const xcb_get_window_attributes_cookie_t attributesAsked = xcb_get_window_attributes(c, window);
    const xcb_get_property_cookie_t extentsAsked = xcb_get_property(c, 0, window, extentsAtom, XCB_ATOM_CARDINAL, 0, 4);
    const xcb_translate_coordinates_cookie_t cornerAsked = xcb_translate_coordinates(c, window, tree->root, 0, 0);
    const auto attributes = Owned(xcb_get_window_attributes_reply(c, attributesAsked, nullptr));
    const auto extents = Owned(xcb_get_property_reply(c, extentsAsked, nullptr));
    const auto corner = Owned(xcb_translate_coordinates_reply(c, cornerAsked, nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !corner || !extents ||
        extents->type != XCB_ATOM_CARDINAL || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 16) {
        return view;
    }
    // The extents are left, right, top, bottom.
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
    view.frameCorner = QPoint(corner->dst_x - static_cast<int>(sides[0]), corner->dst_y - static_cast<int>(sides[2]));
    return view;
}

QPoint InQtPixels(const QWidget& window, QPoint server) {
    const qreal ratio = window.devicePixelRatioF();
    return ratio > 0 && ratio != 1 ? (QPointF(server) / ratio).toPoint() : server;
}

// Asks the server for the window's frame; a frame it has is kept as the window's known corner.
// Returns whether a window manager runs.
bool Refresh(xcb_connection_t* c, QWidget& window) {
    const WId id = window.internalWinId();
    if (id == 0) return ManagerRuns(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root);
    const ServerView view = AskServer(c, static_cast<xcb_window_t>(id));
    if (view.frameCorner) window.setProperty(KnownCornerProperty, InQtPixels(window, *view.frameCorner));
    return view.managed;
}

// Follows the frames of the program's windows as the server reports them: at every configure event
// of a window (the manager framed, moved or resized it) and whenever the manager sets its frame's
// extents, the corner is read again.
class FrameEvents : public QAbstractNativeEventFilter {
public:
    explicit FrameEvents(xcb_connection_t* c) : c_(c) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (event->response_type & 0x7f) {
            case XCB_CONFIGURE_NOTIFY: window = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window; break;
            case XCB_PROPERTY_NOTIFY: {
                const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (property->atom == AtomsOf(c_).frameExtents) window = property->window;
                break;
            }
            default: return false;
        }
        if (QWidget* widget = QWidget::find(static_cast<WId>(window)); widget != nullptr && widget->isWindow()) {
            Refresh(c_, *widget);
        }
        return false;
    }

private:
    xcb_connection_t* c_;
};

// The connection, with the frame events followed from the first use on.
xcb_connection_t* WatchedConnection() {
    xcb_connection_t* c = Connection();
    static bool watching = false;
    if (c != nullptr && !watching) {
        watching = true;
        qApp->installNativeEventFilter(new FrameEvents(c));
    }
    return c;
}

}  // namespace

std::optional<QPoint> FrameCornerOnX(const QWidget& window) {
    xcb_connection_t* c = WatchedConnection();
    if (c == nullptr || !Refresh(c, const_cast<QWidget&>(window))) return std::nullopt;
    const QVariant known = window.property(KnownCornerProperty);
    if (!known.isValid()) return std::nullopt;
    return known.toPoint();
}

void FrameAskedAtOnX(QWidget& window, QPoint corner) {
    if (WatchedConnection() != nullptr) window.setProperty(KnownCornerProperty, corner);
}

namespace {

// The window, created and not yet shown, takes the screen's default colormap where its visual is the
// screen's default one.
void UseTheScreensColormap(xcb_connection_t* c, const QWidget& window) {
    const WId id = window.internalWinId();
    if (id == 0) return;
    const auto attributes =
        Owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(id)), nullptr));
    const auto tree = Owned(xcb_query_tree_reply(c, xcb_query_tree(c, static_cast<xcb_window_t>(id)), nullptr));
    if (!attributes || !tree) return;
    for (xcb_screen_iterator_t s = xcb_setup_roots_iterator(xcb_get_setup(c)); s.rem > 0; xcb_screen_next(&s)) {
        if (s.data->root != tree->root) continue;
        if (attributes->visual == s.data->root_visual && attributes->colormap != s.data->default_colormap) {
            const uint32_t colormap = s.data->default_colormap;
            xcb_change_window_attributes(c, static_cast<xcb_window_t>(id), XCB_CW_COLORMAP, &colormap);
            xcb_flush(c);
        }
        return;
    }
}

// Gives each window the screen's colormap at its show event: it has its X window by then, and is
// not on the screen yet.
class ScreensColormapAtShow final : public QObject {
public:
    explicit ScreensColormapAtShow(xcb_connection_t* c) : QObject(qApp), c_(c) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            if (widget->isWindow()) UseTheScreensColormap(c_, *widget);
        }
        return false;
    }

private:
    xcb_connection_t* c_;
};

}  // namespace

void GiveEveryWindowTheScreensColormapOnX() {
    xcb_connection_t* c = Connection();
    static bool given = false;
    if (c == nullptr || given) return;
    given = true;
    qApp->installEventFilter(new ScreensColormapAtShow(c));
}

void WaitForTheXServer() {
    xcb_connection_t* c = Connection();
    if (c == nullptr) return;
    // The server answers in the order it is asked: its answer to this comes after it did the rest.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
