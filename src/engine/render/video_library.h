// FFmpeg's decoding libraries, loaded when a video first plays. Linked in, they would cost every start 50 ms and 29 MB;
// their headers give only the types.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace engine::video {

// clang-format off
#define CUEBRIGHT_VIDEO_FUNCTIONS(X)                                                                                   \
    X(avutil, av_log_set_level) X(avutil, av_frame_alloc) X(avutil, av_frame_free) X(avutil, av_strerror)               \
    X(avcodec, av_packet_alloc) X(avcodec, av_packet_free) X(avcodec, av_packet_unref)                                   \
    X(avcodec, avcodec_alloc_context3) X(avcodec, avcodec_free_context) X(avcodec, avcodec_parameters_to_context)        \
    X(avcodec, avcodec_open2) X(avcodec, avcodec_send_packet) X(avcodec, avcodec_receive_frame)                          \
    X(avcodec, avcodec_flush_buffers)                                                                                  \
    X(avformat, avformat_open_input) X(avformat, avformat_find_stream_info) X(avformat, av_find_best_stream)             \
    X(avformat, av_read_frame) X(avformat, av_seek_frame) X(avformat, avformat_close_input)                              \
    X(swscale, sws_getCachedContext) X(swscale, sws_scale) X(swscale, sws_freeContext)
// clang-format on

/// The functions that the player calls, by their own names.
struct Library {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a declaration, which parentheses would spoil.
#define CUEBRIGHT_VIDEO_POINTER(library, function) decltype(&::function) function = nullptr;
    CUEBRIGHT_VIDEO_FUNCTIONS(CUEBRIGHT_VIDEO_POINTER)
#undef CUEBRIGHT_VIDEO_POINTER

    /// FFmpeg's words for one of its error codes.
    std::string describe(int error) const;
};

/// Loaded at the first call, for the rest of the process, as the dynamic linker would keep them anyway. Null when they
/// are missing; `whyMissing` then says why.
const Library* library();
const std::string& whyMissing();

}  // namespace engine::video
