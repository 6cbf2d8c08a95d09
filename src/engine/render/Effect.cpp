/*
 * Maps particle effects to and from content: each described class pairs its JSON keys with the
 * members they fill, and a range reads either one number or a pair, throwing a JsonError for
 * anything else.
 */
#include "engine/render/Effect.h"

#include "engine/content/Assets.h"

namespace Vorlan {

VORLAN_ASSET(Effect, "effects", ".json");

void FloatRange::Read(const Json& json, const ReadContext&) {
    // A single number sets both ends, so 2 is read as min 2 and max 2.
    if (json.IsNumber()) {
        min = max = json.AsFloat();
        return;
    }
    if (!json.IsArray() || json.Items().size() != 2)
        throw JsonError("a range is a number or [min, max]");
    min = json.Items()[0].AsFloat();
    // Equal ends pass, as in [2, 2], while [3, 1] throws.
    max = json.Items()[1].AsFloat();
    if (max < min)
        throw JsonError("a range's max is below its min");
}

// Always writes a pair, which Read accepts, so a range given as 2 is written as [2, 2].
Json FloatRange::Write() const { return Json::Array({min, max}); }

void Effect::Burst::Describe(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

void Effect::Describe(Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("rate", rate);
    fields("ratePerMetre", ratePerMetre);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("shape", shape);
    fields("angle", angle);
    fields("radius", radius);
    fields("boxSize", boxSize);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("size", size);
    fields("sizeEnd", sizeEnd);
    fields("spin", spin);
    fields("particle", particle);
    fields("colors", colors);
    fields("fadeOut", fadeOut);
    fields("worldSpace", worldSpace);
    fields("glow", glow);
}

} // namespace Vorlan
