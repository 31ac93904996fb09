#pragma once

class GlaserBerechnung;

// Samples the saturation curve of the last computed profile into b.Saettigungskurve for a
// drawing `breite` device units wide: each layer gets points in proportion to its share of the
// diffusion-equivalent thickness (at least one, at its inner face), with the temperature linear
// within the layer; the outer surface closes the curve. Nothing is sampled without a profile,
// and a curve already sampled is kept.
void ComputeSaettigungskurve(GlaserBerechnung& b, int breite);
