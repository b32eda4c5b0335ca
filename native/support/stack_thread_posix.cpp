// The test threads of chosen stack size, on POSIX threads.
#include "stack_thread.h"

#include <pthread.h>

#include <gtest/gtest.h>

namespace test_support {

// The join below keeps the by-value `work` alive for as long as the thread uses its address.
void RunWithStack(size_t stackBytes, std::function<void()> work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, stackBytes), 0);
    pthread_t thread;
    const int started = pthread_create(
        &thread, &attributes,
        [](void* parameter) -> void* {
            (*static_cast<std::function<void()>*>(parameter))();
            return nullptr;
        },
        &work);
    // Destroyed ahead of the check, because a failed ASSERT leaves the function at once and would
    // skip it.
    pthread_attr_destroy(&attributes);
    ASSERT_EQ(started, 0);
    pthread_join(thread, nullptr);
}

}  // namespace test_support
