// The generic binding of the form model to Qt Widgets: one widget per control, placed at its twip
// position (15 twips to a device-independent pixel), showing the control's properties, and
// turning user actions into the model's events.
#pragma once

#include <QWidget>
#include <functional>
#include <unordered_map>

#include "frame/form_model.h"

class QTabBar;

namespace zub::ui {

constexpr int kTwipsPerPixel = 15;
inline int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(FormModel& form, QWidget* parent = nullptr);

  // Shows every write of the model since the last call, and any focus move a handler asked for.
  void Sync();
  // The widget of a control (nullptr for an unknown name).
  QWidget* WidgetOf(std::string_view name) const;
  FormModel& Form() { return form_; }

  // Runs one user action on the model, then shows its effects; ends the program when the model
  // has ended.
  void Dispatch(const std::function<void()>& action);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  QWidget* Create(Control& c, QWidget* parent);
  QWidget* ContainerWidget(const Control& c) const;
  void Apply(const Control& c);
  void ApplyLook(const Control& c, QWidget* w);
  void ApplyGeometry(const Control& c, QWidget* w);
  void ShowPage(int page);

  FormModel& form_;
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unordered_map<QWidget*, Control*> controls_;
  QWidget* tab_ = nullptr;
  QTabBar* tabBar_ = nullptr;
  std::vector<QWidget*> pages_;
  bool syncing_ = false;
};

}  // namespace zub::ui
