#include "commands/batch_jobs.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "commands/stop_signals.h"

namespace velor {
namespace {

// Lines per block: enough work (a few milliseconds) that handing a block on
// costs nothing beside it, few enough that the blocks in flight stay small.
constexpr std::size_t block_lines = 64;

struct Block {
    long sequence = 0;      // blocks in input order from 0
    long first_number = 0;  // line number of lines[0]
    std::size_t count = 0;
    BatchColumns columns;  // the order of the fields in force at lines[0]
    std::vector<BatchLine> lines = std::vector<BatchLine>(block_lines);
    std::string out;
    std::string err;
    // Where each line's output ends in out and in err, so that the writer
    // makes the very calls run_batch makes, line by line.
    std::vector<std::pair<std::size_t, std::size_t>> ends = decltype(ends)(block_lines);
    bool bad = false;
};

void work_on(Block& block, const BatchSettings& settings) {
    block.out.clear();
    block.err.clear();
    block.bad = false;
    BatchColumns columns = block.columns;
    for (std::size_t i = 0; i < block.count; ++i) {
        const long number = block.first_number + static_cast<long>(i);
        if (batch_line_output(number, block.lines[i], settings, columns, block.out, block.err))
            block.bad = true;
        block.ends[i] = {block.out.size(), block.err.size()};
    }
}

// The blocks and the three queues they pass through: free, to be worked on,
// and worked on (by sequence, waiting for the writer). One lock guards all.
class Pipeline {
public:
    Pipeline(std::size_t blocks) : blocks_(blocks), finished_(blocks, nullptr) {
        for (auto& b : blocks_) {
            b = std::make_unique<Block>();
            free_.push_back(b.get());
        }
    }

    // Reader: a free block, or null once the batch is stopped.
    Block* take_free() {
        std::unique_lock lock(mutex_);
        free_ready_.wait(lock, [&] { return stopped_ || !free_.empty(); });
        if (stopped_) return nullptr;
        Block* b = free_.back();
        free_.pop_back();
        return b;
    }
    void give_back_unused(Block* b) {
        std::lock_guard lock(mutex_);
        free_.push_back(b);
    }
    void submit(Block* b) {
        {
            std::lock_guard lock(mutex_);
            todo_.push_back(b);
        }
        todo_ready_.notify_one();
    }
    // Reader: no more blocks after `count` of them.
    void end_of_input(long count) {
        {
            std::lock_guard lock(mutex_);
            block_count_ = count;
        }
        todo_ready_.notify_all();
        finished_ready_.notify_all();
    }

    // Worker: the next block to work on, or null when there is none left.
    Block* take_todo() {
        std::unique_lock lock(mutex_);
        todo_ready_.wait(lock, [&] { return stopped_ || !todo_.empty() || block_count_ >= 0; });
        if (stopped_ || todo_.empty()) return nullptr;
        Block* b = todo_.front();
        todo_.pop_front();
        return b;
    }
    void finish(Block* b) {
        {
            std::lock_guard lock(mutex_);
            finished_[slot(b->sequence)] = b;
        }
        finished_ready_.notify_one();
    }

    // Writer: block `sequence` once it is worked on, or null after the last.
    Block* take_finished(long sequence) {
        std::unique_lock lock(mutex_);
        Block*& waiting = finished_[slot(sequence)];
        finished_ready_.wait(lock, [&] {
            return stopped_ || waiting != nullptr || (block_count_ >= 0 && sequence >= block_count_);
        });
        if (stopped_ || waiting == nullptr) return nullptr;
        Block* b = waiting;
        waiting = nullptr;
        return b;
    }
    void recycle(Block* b) {
        {
            std::lock_guard lock(mutex_);
            free_.push_back(b);
        }
        free_ready_.notify_one();
    }

    // Writer: the output failed; everyone stops at the next block.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        free_ready_.notify_all();
        todo_ready_.notify_all();
        finished_ready_.notify_all();
    }

private:
    // At most blocks_.size() blocks are between reader and writer, so their
    // sequences fall in distinct slots.
    std::size_t slot(long sequence) const {
        return static_cast<std::size_t>(sequence) % finished_.size();
    }

    std::vector<std::unique_ptr<Block>> blocks_;
    std::mutex mutex_;
    std::condition_variable free_ready_, todo_ready_, finished_ready_;
    std::vector<Block*> free_;
    std::deque<Block*> todo_;
    std::vector<Block*> finished_;
    long block_count_ = -1;  // known once the input has ended
    bool stopped_ = false;
};

}  // namespace

int available_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

int run_batch_jobs(std::FILE* in, std::FILE* out, std::FILE* err, const BatchSettings& settings,
                   int jobs) {
    const StopDeferral stops;
    if (jobs <= 1) return run_batch(in, out, err, settings);
    if (!batch_texts_unaltered(err)) return 1;

    // Enough blocks that every worker has one while the writer and the reader
    // hold others.
    Pipeline pipeline(static_cast<std::size_t>(jobs) * 2 + 2);
    bool bad = false;
    bool write_failed = false;
    int write_errno = 0;

    std::vector<std::thread> workers;
    for (int i = 0; i < jobs; ++i) {
        workers.emplace_back([&] {
            while (Block* b = pipeline.take_todo()) {
                work_on(*b, settings);
                pipeline.finish(b);
            }
        });
    }
    std::thread writer([&] {
        for (long sequence = 0;; ++sequence) {
            Block* b = pipeline.take_finished(sequence);
            if (b == nullptr) return;
            if (b->bad) bad = true;
            // As run_batch writes each line: its message, its JSON line, and
            // the end of the batch as soon as the output has failed; each
            // line flushed, so that the block's lines reach both streams
            // whole before a stop acts.
            const WholeOutput piece;
            std::size_t out_from = 0, err_from = 0;
            for (std::size_t i = 0; i < b->count; ++i) {
                const auto [out_to, err_to] = b->ends[i];
                if (err_to > err_from) std::fwrite(b->err.data() + err_from, 1, err_to - err_from, err);
                if (out_to > out_from) std::fwrite(b->out.data() + out_from, 1, out_to - out_from, out);
                out_from = out_to;
                err_from = err_to;
                std::fflush(err);
                std::fflush(out);
                if (std::ferror(out)) {
                    write_failed = true;
                    write_errno = errno;
                    pipeline.stop();
                    return;
                }
            }
            pipeline.recycle(b);
        }
    });

    long number = 1;
    long sequence = 0;
    bool more = true;
    // The order of the fields at the next block's first line: the reader
    // follows the header lines so that each block starts in the right one.
    BatchColumns columns;
    int read_errno = 0;
    while (more) {
        Block* b = pipeline.take_free();
        if (b == nullptr) break;
        b->count = 0;
        b->first_number = number;
        b->columns = columns;
        while (b->count < block_lines) {
            // The line objects are reused in any order: only the input's
            // first line may begin with the byte-order mark.
            b->lines[b->count].at_start = number == 1;
            if (!read_batch_line(in, b->lines[b->count])) {
                read_errno = errno;
                more = false;
                break;
            }
            ++b->count;
            ++number;
        }
        if (b->count == 0) {
            pipeline.give_back_unused(b);
            break;
        }
        for (std::size_t i = 0; i < b->count; ++i) {
            const BatchLine& line = b->lines[i];
            if (!line.too_long) read_batch_header(std::string_view(line.text.data(), line.length), columns);
        }
        b->sequence = sequence++;
        pipeline.submit(b);
    }
    const bool read_failed = std::ferror(in) != 0;
    pipeline.end_of_input(sequence);
    writer.join();
    for (std::thread& w : workers) w.join();

    // errno is the writer thread's own; the caller tells why from this one's.
    if (write_failed) {
        errno = write_errno;
        return 1;
    }
    if (read_failed) {
        std::fprintf(err, "velor: --batch: cannot read the input: %s\n", std::strerror(read_errno));
        return 1;
    }
    return bad ? 1 : 0;
}

}  // namespace velor
