#pragma once

class DSchicht;
class QWidget;

// What the layer build-up dialogs need of the material catalogue: a material picked for a
// layer, and a layer's material stored as the user's own. Without one handed to them the
// dialogs run the material picker and save dialog on the catalogue itself.
class SchichtKatalog {
 public:
  virtual ~SchichtKatalog() = default;
  // Runs the picker; true after "Übernehmen", with name, long text, lambda and mu of the
  // chosen material in material (its other fields untouched).
  virtual bool WaehleMaterial(QWidget* parent, DSchicht& material) = 0;
  // Runs the save dialog with the layer's name, lambda and mu.
  virtual void SpeichereMaterial(QWidget* parent, const DSchicht& material) = 0;
};
