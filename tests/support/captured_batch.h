#pragma once
// A batch run in memory: its input from a string, both output streams
// captured, and its exit status.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace test_support {

struct CapturedBatch {
    std::string out, err;
    int status = -1;
};

// run(in, out, err) runs the batch and returns its status.
template <class Run>
CapturedBatch capture_batch(const std::string& input, Run run) {
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* out_text = nullptr;
    char* err_text = nullptr;
    std::size_t out_size = 0, err_size = 0;
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* err = open_memstream(&err_text, &err_size);
    CapturedBatch c;
    c.status = run(in, out, err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    c.out.assign(out_text, out_size);
    c.err.assign(err_text, err_size);
    std::free(out_text);
    std::free(err_text);
    return c;
}

}  // namespace test_support
