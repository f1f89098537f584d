// A library signed for bill validation that has no "Validate" to call.
extern "C" __attribute__((visibility("default"))) int qor_test_no_validation()
{
    return 0;
}
