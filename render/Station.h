// The radar station: the fixed lattice tower and the turning head with its dish, feed struts
// and emission group. Everything is drawn in the station frame: origin at the top of the tower,
// y up, the dish's axis +z.
#pragma once

void DrawTower();
void DrawTowerLeg();
void DrawDish();
void DrawFeedStrut(float length);
void DrawEmission(float radius1, float radius2, float radius3);
void DrawBeam(float width, float length);
void DrawWaveSpheres(float reach, float green);
