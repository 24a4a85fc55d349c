#pragma once
// Parameters of a navigation mesh build. Distances in metres, angles in degrees.
#include "engine/core/math.hpp"

namespace cc {

// How walkable cells are split into regions before polygons are made. Watershed gives the
// best polygons and is the slowest; monotone is the fastest and gives long thin polygons,
// which paths over road networks do not mind; layers sit in between.
enum class NavPartition { Watershed, Monotone, Layers };

struct NavBuildSettings {
  // Coarse voxels suit vehicles and keep a city-sized build fast (2 x 2 km of roads in
  // tens of milliseconds); lower cellSize for people-sized agents.
  float cellSize = 1.0f;
  float cellHeight = 0.1f;
  float agentRadius = 1.0f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.5f;
  float agentMaxSlope = 40.0f;
  int tileSize = 128;  // cells along a tile side
  NavPartition partition = NavPartition::Monotone;
  float regionMinSize = 8.0f;     // cells (side of a square area)
  float regionMergeSize = 20.0f;  // cells
  float edgeMaxLength = 24.0f;    // metres; 0 leaves edges unsplit
  float edgeMaxError = 1.3f;      // cells
  float detailSampleDistance = 6.0f;   // cells
  float detailSampleMaxError = 1.0f;   // cell heights
  int threads = 0;  // 0 picks the machine's core count (at most 16)
  // Search box half size used to snap query points onto the mesh.
  Vec3 queryHalfExtents{4.0f, 4.0f, 4.0f};
};

}  // namespace cc
