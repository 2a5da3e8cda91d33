// A loaded module with a thread-local block of its own, as Qt's plugins and the libraries
// they load have: every thread that touches it gets the block from glibc's malloc.

namespace {
thread_local char block[100];
}

extern "C" __attribute__((visibility("default"))) char *touchThreadLocalBlock()
{
    block[0] = 1;
    return block;
}
