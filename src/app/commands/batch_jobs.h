#pragma once
#include <cstdio>

#include "commands/batch.h"

namespace velor {

// The number of processors this process may run on (its affinity mask), at
// least 1: the number of workers a batch uses when none is asked for.
int available_processors();

// The largest number of workers a batch takes.
inline constexpr int max_batch_jobs = 1024;

// run_batch with the lines worked on by `jobs` threads at once: the same
// bytes on out and on err, and the same status, as run_batch. One reader
// (this thread) cuts the input into blocks of lines, the workers turn blocks
// into their output, one writer writes the blocks in input order; a fixed
// number of blocks is in flight, so memory stays bounded however long the
// input is. Output that cannot be written ends the batch, errno telling why
// as after run_batch. jobs 1 is run_batch itself. SIGTERM, SIGINT and SIGHUP
// end the batch between blocks of whole lines (StopDeferral).
int run_batch_jobs(std::FILE* in, std::FILE* out, std::FILE* err, const BatchSettings& settings,
                   int jobs);

}  // namespace velor
