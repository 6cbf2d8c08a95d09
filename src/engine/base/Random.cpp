/*
 * Draws numbers, points and ids from one shared 64-bit generator. Every draw advances it, so a
 * replay needs the same seed and the same calls in the same order. Without a call to Seed, the
 * generator starts from the library's fixed default.
 */
#include "engine/base/Random.h"

#include <random>

#include <fmt/core.h>

namespace Vorlan::Random {
namespace {

std::mt19937_64 generator;

} // namespace

void Seed(uint64_t seed) { generator.seed(seed); }

// The top 24 bits fit a float exactly, so the largest result stays below 1.
float Value() { return float(generator() >> 40) / float(1 << 24); }

float Range(float min, float max) { return Lerp(min, max, Value()); }

int Range(int min, int max) {
    // The 64-bit difference cannot overflow, even across the whole int range. Range(2, 5) takes
    // the remainder by 3 and gives 2 to 4; an empty range draws nothing.
    return max <= min ? min : int(min + int64_t(generator() % uint64_t(int64_t(max) - min)));
}

Vector2 InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // A radius of 0.5 holds a quarter of the area, so the square root spreads points evenly.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 OnUnitSphere() {
    // Equal slices of height have equal area on a sphere, so an even z gives even coverage.
    const float z = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    return Vector3(Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z);
}

Vector3 InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube: a draw of 0.125 gives a radius of 0.5.
    return direction * std::cbrt(Value());
}

std::string Guid() {
    const uint64_t high = generator();
    const uint64_t low = generator();
    // Sets the version digit to 4, and the two top bits of the fourth group to 10, as a random
    // UUID needs.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff,
                       high & 0xfff, 0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

} // namespace Vorlan::Random
