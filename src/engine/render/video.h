// Plays a video file into a texture that any image can show.
//
//     VideoPlayer player;
//     if (player.open(file)) image.setPicture(std::make_shared<Picture>(player.texture(), size));
//     player.play();
//     player.advance(Clock::get().realDelta());     each frame
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/callback.h"
#include "engine/render/texture.h"

namespace engine {

/// Its owner advances it. It decodes only the frames that fall due, so a frame never waits for more than one picture
/// to be converted, and it keeps in step with the time that it is given. The decoding libraries are loaded when the
/// first video is opened, never before.
class VideoPlayer {
public:
    VideoPlayer();
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    /// Starts again from the beginning at the end.
    bool loop = false;

    /// Paused on the first frame, which is in the texture by then. False, with a line in the log, when the libraries
    /// are missing or the file holds no video that they can decode; the player is then closed.
    bool open(const std::filesystem::path& file);
    void close();
    bool isOpen() const { return bool(stream_); }

    void play() { playing_ = isOpen() && !finished_; }
    void pause() { playing_ = false; }
    bool playing() const { return playing_; }
    /// At the end of a video that does not loop.
    bool finished() const { return finished_; }

    /// Moves on by that many seconds while playing.
    void advance(double seconds);

    /// The same texture for the whole video; empty while none is open.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    PixelSize size() const;
    /// Since the video was opened, the first one included.
    int framesShown() const { return framesShown_; }

    /// When a video that does not loop has shown its last frame.
    Listeners<> onFinished;

private:
    class Stream;

    void showFrame();

    std::unique_ptr<Stream> stream_;
    std::shared_ptr<Texture> texture_;
    bool playing_ = false;
    bool finished_ = false;
    /// Of the video, since its first frame.
    double clock_ = 0;
    int framesShown_ = 0;
};

}  // namespace engine
