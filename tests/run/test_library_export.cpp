// The engine library exports KGO and nothing a host could mistake for it.
#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

TEST(Library_Export, OnlyTheEntryPointIsVisible) {
    void* h = dlopen(KETRA_ENGINE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    using Entry = int (*)(int, int);
    const auto KGO = reinterpret_cast<Entry>(dlsym(h, "KGO"));
    ASSERT_NE(KGO, nullptr);
    EXPECT_EQ(KGO(8005, 1), 99);  // refused without touching any file
    for (const char* c_Internal : {"Log_Run_Error", "_Z13Log_Run_ErrorSt17basic_string_viewIcSt11char_traitsIcEEi",
                                   "S", "Files", "_Z16Run_Start_Upid"}) {
        SCOPED_TRACE(c_Internal);
        EXPECT_EQ(dlsym(h, c_Internal), nullptr);
    }
    dlclose(h);
}

}  // namespace
