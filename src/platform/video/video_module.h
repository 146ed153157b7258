#pragma once

// The contract of the video decoding module: a shared library of ours, built beside the game
// and opened when a clip first plays, so that the game itself starts without loading libav.
// Plain C, so the module and the game agree whatever their compilers.
extern "C" {

struct RsVideoClip;

// Opens a clip for decoding; nullptr, with the reason written into `error`, when it cannot be
// played (no file, no picture stream, an unusable picture size).
RsVideoClip* rs_video_open(const char* path, char* error, int errorSize);
void rs_video_size(const RsVideoClip* clip, int* width, int* height);
// Decodes the next picture into `rgb` (width x height x 3 bytes, RGB) and says when it is due,
// in seconds from the start of the clip. 1: a picture; 0: the clip has ended; -1: it failed, the
// reason in `error`.
int rs_video_next(RsVideoClip* clip, unsigned char* rgb, double* seconds, char* error, int errorSize);
void rs_video_close(RsVideoClip* clip);
}

namespace eng {

// Opened as lib<name>.so from the game's own folder.
inline constexpr const char* kVideoModuleName = "rs_video";

}  // namespace eng
