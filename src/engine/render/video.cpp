/*
 * Plays a video file into a texture through FFmpeg, whose functions are reached by way of a
 * Library object. A Stream reads packets, decodes them and holds two frames: the one shown and the
 * next, whose time tells when to switch. advance() moves the clock, takes the frames that are due,
 * and converts only the last one taken into the texture. At the end it rewinds or finishes.
 * takeAhead() must be followed by readAhead(), as the swap leaves the old frame in ahead_.
 */
#include "engine/render/video.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/video_library.h"

namespace engine {
namespace {

/// Decoding more in one step would stall the frame; the video then falls behind instead.
constexpr int kMostFramesAStep = 4;
/// For a stream that names no rate.
constexpr double kUsualFrameSeconds = 1.0 / 25;

}  // namespace

/// One video stream of an open file, always one frame ahead of what is shown.
class VideoPlayer::Stream {
public:
    explicit Stream(const video::Library& library) : ff_(library) {}
    // These calls accept null, so a stream whose open() failed halfway is freed the same way.
    ~Stream() {
        ff_.sws_freeContext(scaler_);
        ff_.av_frame_free(&ahead_);
        ff_.av_frame_free(&shown_);
        ff_.av_packet_free(&packet_);
        ff_.avcodec_free_context(&codec_);
        ff_.avformat_close_input(&format_);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    /// Why it fails, or empty once the first frame is ahead.
    std::string open(const std::filesystem::path& file) {
        if (const int failure = ff_.avformat_open_input(&format_, file.c_str(), nullptr, nullptr))
            return ff_.describe(failure);
        if (const int failure = ff_.avformat_find_stream_info(format_, nullptr); failure < 0)
            return ff_.describe(failure);
        const AVCodec* decoder = nullptr;
        index_ = ff_.av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (index_ < 0) return "it has no video that can be decoded";
        const AVStream& stream = *format_->streams[index_];
        timeBase_ = av_q2d(stream.time_base);
        // An unknown rate would divide by zero here, so the usual one stays. A rate of 30000/1001
        // gives 0.0334 seconds a frame.
        if (stream.avg_frame_rate.num > 0 && stream.avg_frame_rate.den > 0)
            frameSeconds_ = 1 / av_q2d(stream.avg_frame_rate);

        codec_ = ff_.avcodec_alloc_context3(decoder);
        packet_ = ff_.av_packet_alloc();
        shown_ = ff_.av_frame_alloc();
        ahead_ = ff_.av_frame_alloc();
        if (!codec_ || !packet_ || !shown_ || !ahead_) return "out of memory";
        if (const int failure = ff_.avcodec_parameters_to_context(codec_, stream.codecpar); failure < 0)
            return ff_.describe(failure);
        if (const int failure = ff_.avcodec_open2(codec_, decoder, nullptr); failure < 0) return ff_.describe(failure);
        if (codec_->width <= 0 || codec_->height <= 0) return "its pictures have no size";
        if (!readAhead()) return "not one of its frames can be decoded";
        return "";
    }

    PixelSize size() const { return {codec_->width, codec_->height}; }
    bool hasAhead() const { return hasAhead_; }
    /// Seconds from the first frame.
    double aheadTime() const { return aheadTime_; }
    /// When the frame shown gives way to the next, or to the end.
    double shownEnd() const { return shownTime_ + frameSeconds_; }

    /// Decodes the next frame; false at the end, or where the rest cannot be decoded.
    bool readAhead() {
        hasAhead_ = false;
        for (;;) {
            // The decoder is asked first and fed only when it wants more, since one packet may
            // yield no frame or several.
            const int received = ff_.avcodec_receive_frame(codec_, ahead_);
            if (received == 0) break;
            if (received != AVERROR(EAGAIN) || draining_) return false;
            if (ff_.av_read_frame(format_, packet_) < 0) {
                draining_ = true;
                // A null packet makes the decoder give out the frames it still holds back; after
                // them it reports the end.
                ff_.avcodec_send_packet(codec_, nullptr);
                continue;
            }
            // A packet that the decoder refuses is damaged; the frames after it may still come.
            if (packet_->stream_index == index_) ff_.avcodec_send_packet(codec_, packet_);
            ff_.av_packet_unref(packet_);
        }
        const std::int64_t stamp = ahead_->best_effort_timestamp;
        // Stamps need not start at 0. With a time base of 1/90000, stamps 9000 and 12600 become 0
        // and 3600/90000 = 0.04 seconds.
        if (stamp != AV_NOPTS_VALUE && !firstStamp_) firstStamp_ = stamp;
        aheadTime_ = stamp != AV_NOPTS_VALUE ? double(stamp - *firstStamp_) * timeBase_ : shownEnd();
        // Stamps that go backwards would hold the video up for good.
        aheadTime_ = std::max(aheadTime_, decodedAny_ ? shownTime_ : 0.0);
        decodedAny_ = hasAhead_ = true;
        return true;
    }

    void takeAhead() {
        // The frame no longer shown becomes the buffer for the next decode.
        std::swap(shown_, ahead_);
        shownTime_ = aheadTime_;
        hasShown_ = true;
    }

    /// The frame shown, as the texture's pixels.
    void convertInto(Bitmap& bitmap) {
        if (!hasShown_) return;
        // The scaler is kept while sizes and format stay the same. Should the stream change size
        // midway, its frames are fitted to the bitmap, whose size was set at opening.
        scaler_ = ff_.sws_getCachedContext(scaler_, shown_->width, shown_->height, AVPixelFormat(shown_->format),
                                           bitmap.size.x, bitmap.size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                           nullptr, nullptr);
        if (!scaler_) return;
        std::uint8_t* const rows[4] = {bitmap.pixels.data()};
        const int strides[4] = {bitmap.size.x * 4};
        ff_.sws_scale(scaler_, shown_->data, shown_->linesize, 0, shown_->height, rows, strides);
    }

    /// Back to the first frame, which is then ahead.
    bool rewind() {
        if (ff_.av_seek_frame(format_, index_, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
        // Without this the decoder could still give frames from before the jump and, once drained,
        // would take no new packets.
        ff_.avcodec_flush_buffers(codec_);
        draining_ = decodedAny_ = false;
        firstStamp_.reset();
        shownTime_ = 0;
        return readAhead();
    }

private:
    const video::Library& ff_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* shown_ = nullptr;
    AVFrame* ahead_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int index_ = -1;
    double timeBase_ = 0;
    double frameSeconds_ = kUsualFrameSeconds;
    std::optional<std::int64_t> firstStamp_;
    double shownTime_ = 0;
    double aheadTime_ = 0;
    bool hasShown_ = false;
    bool hasAhead_ = false;
    bool decodedAny_ = false;
    bool draining_ = false;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::open(const std::filesystem::path& file) {
    // Closing first means that a failed open leaves the player empty, not with its old video.
    close();
    const video::Library* library = video::library();
    if (!library) {
        logWarning("{} cannot play: the video libraries are missing ({})", file.string(), video::whyMissing());
        return false;
    }
    auto stream = std::make_unique<Stream>(*library);
    if (const std::string failure = stream->open(file); !failure.empty()) {
        logWarning("{} cannot play: {}", file.string(), failure);
        return false;
    }
    stream_ = std::move(stream);
    texture_ = std::make_shared<Texture>(Bitmap(stream_->size()));
    stream_->takeAhead();
    stream_->readAhead();
    showFrame();
    return true;
}

void VideoPlayer::close() {
    stream_.reset();
    texture_.reset();
    playing_ = finished_ = false;
    clock_ = 0;
    framesShown_ = 0;
}

PixelSize VideoPlayer::size() const { return stream_ ? stream_->size() : PixelSize(0, 0); }

void VideoPlayer::advance(double seconds) {
    if (!playing_) return;
    clock_ += seconds;
    bool changed = false;
    for (int decoded = 0; decoded < kMostFramesAStep;) {
        if (stream_->hasAhead()) {
            // At 25 frames a second, a clock going from 1.00 to 1.10 passes 1.04 and 1.08, shows
            // the latter and leaves 1.12 ahead.
            if (stream_->aheadTime() > clock_) break;
            stream_->takeAhead();
            stream_->readAhead();
            changed = true;
            ++decoded;
        } else if (clock_ < stream_->shownEnd()) {
            // The last frame keeps its full time before the end counts.
            break;
        } else if (const double end = stream_->shownEnd(); loop && stream_->rewind()) {
            // The overshoot carries over, so loops keep time: an end at 10.00 and a clock of 10.03
            // restart at 0.03. The end is read before rewind() resets shownTime_.
            clock_ = std::max(clock_ - end, 0.0);
        } else {
            playing_ = false;
            finished_ = true;
            break;
        }
    }
    // If the cap ended the loop, the lag is dropped: at 25 frames a second, a jump from 0 to 1
    // second takes the frames up to 0.16 and sets the clock to 0.20, when the next is due.
    if (stream_->hasAhead()) clock_ = std::min(clock_, stream_->aheadTime());
    if (changed) showFrame();
    // Comes last, so that nothing here touches the stream after the handler has run.
    if (finished_) onFinished();
}

void VideoPlayer::showFrame() {
    const PixelSize extent = texture_->bitmap().size;
    stream_->convertInto(texture_->edit(0, extent.y));
    ++framesShown_;
}

}  // namespace engine
