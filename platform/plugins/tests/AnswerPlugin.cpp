// A library for the loader's tests: one exported function.
extern "C" __attribute__((visibility("default"))) int qor_test_plugin_answer()
{
    return 42;
}
