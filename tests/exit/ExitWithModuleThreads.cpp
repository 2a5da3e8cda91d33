// Ends the process while many threads that touched a loaded module's thread-local block are
// still alive, as a test run ends with a plugin's threads asleep. In the sanitizer build the
// leak check at exit stops and scans every one of them: it must get through and find nothing.
// Three hundred threads give the blocks enough different heap addresses to meet every case
// of how the leak checker learns a block's bounds.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
        return 2;
    }
    void *module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto touch = reinterpret_cast<char *(*)()>(dlsym(module, "touchThreadLocalBlock"));
    if (!touch) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    static std::atomic<int> started{0};
    constexpr int threads = 300;
    for (int i = 0; i < threads; ++i) {
        std::thread([touch] {
            touch();
            started.fetch_add(1);
            for (;;)
                pause();
        }).detach();
        // One at a time, so that each block is allocated after the one before.
        while (started.load() <= i)
            std::this_thread::yield();
    }
    return 0;
}
