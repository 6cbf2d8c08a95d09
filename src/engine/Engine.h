#pragma once

#include "engine/base/Current.h"
#include "engine/base/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorlan {

struct EngineOptions {
    /// Searched in order, so that a test can put files of its own before the game's.
    std::vector<std::string> contentDirectories;
    /// Where preferences and downloaded files live.
    std::string dataDirectory;
    /// Whether to open the audio device.
    bool sound = false;
};

/// Owns every system and runs them in order, one frame at a time, on one thread. A `Display` must
/// outlive it.
class Engine : public Current<Engine> {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    static const std::string& DataDirectory() { return Get()._options.dataDirectory; }

    enum class Drawing { Skip, Draw };
    /// Runs one logic frame. Whether it is drawn never changes what happens in the game.
    void RunFrame(Drawing drawing = Drawing::Skip);
    /// Draws the scene as it stands into the display's framebuffer.
    void Draw();

    /// Tells every running component when the state changes.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// Raised each frame after physics: where outside services deliver their answers.
    Event<> OnPollServices;

private:
    struct Systems;

    EngineOptions _options;
    std::unique_ptr<Systems> _systems;
    bool _paused = false;
};

} // namespace Vorlan
