// Watches rectangles of the X screen and prints a line each time one of them
// changes: "<realtime ns> <index> <hash>", the first line per rectangle at
// start. The measure scripts read these lines to time what the player sees.
//
//   screen_watch X,Y,W,H [X,Y,W,H ...]     (root-window coordinates)
//
// It polls about every millisecond until it is killed or standard input
// reaches its end.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Rect {
    int x, y, w, h;
};

std::uint64_t Hash(const XImage* image, const Rect& r)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            h ^= XGetPixel(const_cast<XImage*>(image), x, y);
            h *= 1099511628211ULL;
        }
    return h;
}

long long NowNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<Rect> rects;
    for (int i = 1; i < argc; ++i) {
        Rect r{};
        if (std::sscanf(argv[i], "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) != 4 || r.w <= 0 || r.h <= 0) {
            std::fprintf(stderr, "usage: screen_watch X,Y,W,H ...\n");
            return 2;
        }
        rects.push_back(r);
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "screen_watch: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    std::vector<std::uint64_t> last(rects.size(), 0);
    std::vector<bool> seen(rects.size(), false);
    for (;;) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Rect& r = rects[i];
            XImage* image = XGetImage(display, root, r.x, r.y, static_cast<unsigned>(r.w),
                                      static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
            if (image == nullptr)
                continue;
            const long long at = NowNs();
            const std::uint64_t h = Hash(image, r);
            XDestroyImage(image);
            if (!seen[i] || h != last[i]) {
                seen[i] = true;
                last[i] = h;
                std::printf("%lld %zu %016llx\n", at, i, static_cast<unsigned long long>(h));
                std::fflush(stdout);
            }
        }
        pollfd in{0, POLLIN, 0};
        if (poll(&in, 1, 1) > 0) {
            char c;
            if (read(0, &c, 1) <= 0)
                break;
        }
    }
    XCloseDisplay(display);
    return 0;
}
