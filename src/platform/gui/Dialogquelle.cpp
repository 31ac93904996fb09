/*
 * Looks up the seams for dialogs and printing afresh on each call, through the application object.
 */
#include "platform/gui/Dialogquelle.h"

#include <QCoreApplication>

namespace {
// Cross-cast between unrelated bases; also null before any application object exists.
const Dialogquelle* Quelle() { return dynamic_cast<const Dialogquelle*>(QCoreApplication::instance()); }
}  // namespace

DialogSeam* DialogeDerAnwendung() {
  const Dialogquelle* q = Quelle();
  return q ? q->Dialoge() : nullptr;
}

DruckSeam* DruckDerAnwendung() {
  const Dialogquelle* q = Quelle();
  return q ? q->Druck() : nullptr;
}
