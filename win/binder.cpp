/*
 * Binds the form model to native Win32 windows: the Binder makes one child window per control from
 * the presenter's views and reapplies a view whenever the presenter reports the control written.
 * Input comes back two ways: PreTranslate gives key presses to the presenter's keyboard policy
 * first, and HandleMessage turns notifications into model calls, mostly through Dispatch, which
 * then applies the resulting change set. The syncing_ flag marks updates the binder makes itself,
 * so the notifications they raise are not taken for the user's. Frames, picture boxes, lines and
 * tab pages share one registered class painted by PaintPart. Pages other than the current one are
 * built on a zero-delay timer.
 */
#include "win/binder.h"

#include <commctrl.h>
#include <initguid.h>
//
#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "web/artwork_words.h"
#include "win/artwork.h"
#include "win/colours.h"
#include "win/message_box.h"
#include "win/text.h"

namespace zub::win {
namespace {

// The one binder of the process: the parts' window procedure hands it their messages.
Binder* g_binder = nullptr;

// A picture that takes clicks was clicked (wParam: its window).
constexpr UINT kPictureClicked = WM_APP + 1;
// The timer that builds the pages not shown first.
constexpr UINT_PTR kBuildPagesTimer = 1;

// The model packs red in bits 16–23 and blue in bits 0–7, while COLORREF keeps blue high; RGB
// reorders them, so 0x336699 becomes RGB(0x33, 0x66, 0x99).
COLORREF Colour(std::int32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The first call measures and the second writes. An empty text returns at once, since the
// measuring call would report 0. The size is passed explicitly, so no terminator is converted.
std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// The buffer has room for the terminator and is then cut to the count actually copied, so the
// string holds no trailing null.
std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Whether a face is installed, by its name in any language.
bool Installed(const std::wstring& face) {
  // Each face is enumerated once per process; both found and missing answers are cached.
  static std::map<std::wstring, bool> known;
  if (auto it = known.find(face); it != known.end()) return it->second;
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // Copying at most LF_FACESIZE − 1 characters leaves the last element of the zeroed array as the
  // terminator; longer names are cut.
  wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  bool found = false;
  HDC dc = GetDC(nullptr);
  // The callback sets the flag on the first match and returns 0 to stop the enumeration; with no
  // match, found stays false.
  EnumFontFamiliesExW(
      dc, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM lParam) -> int {
        *reinterpret_cast<bool*>(lParam) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  known[face] = found;
  return found;
}

// Keeps a text in a window property as a global atom, which any process can read back.
void SetAtomProp(HWND hwnd, const wchar_t* prop, const std::wstring& text) {
  // The atom held before is deleted first, so each call replaces the text, and an empty text only
  // clears it.
  if (auto old = reinterpret_cast<UINT_PTR>(GetPropW(hwnd, prop)); old != 0) {
    GlobalDeleteAtom(static_cast<ATOM>(old));
    RemovePropW(hwnd, prop);
  }
  if (text.empty()) return;
  std::wstring kept = text.substr(0, 255);  // an atom holds up to 255 characters
  ATOM atom = GlobalAddAtomW(kept.c_str());
  // When the atom cannot be added, the property stays removed.
  if (atom != 0) SetPropW(hwnd, prop, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
}

// Passing an empty text releases the atom behind each property.
void DropAtomProps(HWND hwnd) {
  for (const wchar_t* prop : {kControlNameProp, kSpokenNameProp}) SetAtomProp(hwnd, prop, {});
}

// GetKeyState reports the keys as they were when the message being handled was queued, not as they
// are now.
int ShiftBits() {
  int shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftBit;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlBit;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltBit;
  return shift;
}

// Windows' virtual-key codes are the model's key codes.
KeyPress ToKeyPress(const MSG& message) {
  KeyPress press;
  press.key = static_cast<int>(message.wParam);
  press.shift = ShiftBits();
  // Bit 30 of lParam is set when the key was already down, which is how a held key's repeats show.
  press.repeat = (message.lParam & (1 << 30)) != 0;
  return press;
}

// A second Binder finds the class registered and leaves it. CS_HREDRAW | CS_VREDRAW repaint a part
// whole on resize, so a frame's edge or a picture's ring is drawn at its new size.
void RegisterPartClass(HINSTANCE instance, WNDPROC proc) {
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  if (GetClassInfoExW(instance, kPartClass, &c)) return;
  c.cbSize = sizeof c;
  c.style = CS_HREDRAW | CS_VREDRAW;
  c.lpfnWndProc = proc;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.lpszClassName = kPartClass;
  RegisterClassExW(&c);
}

}  // namespace

// Order matters: windows are made only after the global and the part class exist, the first page
// is built with the tab control, and the building's own changes are dropped before text boxes are
// named.
Binder::Binder(FormModel& form, QueuedMessages& messages, HWND window)
    : form_(form),
      messages_(messages),
      presenter_(form, web::ArtworkWords, &messages),
      window_(window),
      dpi_(GetDpiForWindow(window)),
      highContrast_(HighContrastOn()) {
  // Set before any window exists, because PartProc reads it for messages sent during
  // CreateWindowExW.
  g_binder = this;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // When this fails, accessibility_ stays null and SpeakAs only sets the window property.
  CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                   reinterpret_cast<void**>(&accessibility_));
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
  RegisterPartClass(instance, PartProc);
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
  // The window's own controls are placed in its client coordinates, so their offset is 0.
  CreateChildren(std::string(Presenter::WindowName()), window_, 0);
  // The overlay lies above everything.
  for (auto& [c, part] : parts_) {
    // Raised after everything is made, since each Create puts its window on top as it is made.
    if (part.view.role == Role::Overlay) {
      SetWindowPos(part.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  ShowPage(form_.CurrentPage());
  // Whatever the building reported is dropped unapplied.
  presenter_.TakeChanges();  // the controls were built from the current values
  for (auto& [c, part] : parts_) {
    // ApplyView does not name text boxes; their names come from the presenter's SpokenNameOf.
    if (c->kind == Kind::TextBox) ApplySpokenName(*c);
  }
  // The other pages follow once the first is on screen and the window has nothing else to do.
  SetTimer(window_, kBuildPagesTimer, 0, nullptr);
  // The focus is always drawn, not only after the first key.
  SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL),
               0);
}

// Each cached font and brush was made once and is deleted once here. The global is cleared only if
// it still points here. The windows themselves are left to be destroyed with their parent.
Binder::~Binder() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
  for (auto& [key, brush] : brushes_) DeleteObject(brush);
  DropWindowBack();
  if (accessibility_ != nullptr) accessibility_->Release();
  if (g_binder == this) g_binder = nullptr;
}

// Does nothing for a page out of range or already built. built_ is empty until the tab control
// exists, so earlier calls return at once. The flag is set before building, so a re-entrant call
// for the same page also returns.
void Binder::BuildPage(int page) {
  if (page < 0 || page >= static_cast<int>(built_.size())) return;
  const auto index = static_cast<std::size_t>(page);
  if (built_[index]) return;
  built_[index] = true;
  const std::size_t before = parts_.size();
  // The model places page controls in the tab control's coordinates, but page windows start
  // pageTop_ below its top; a control at 40 with pageTop_ 24 sits at 16 in its page.
  CreateChildren(Presenter::PageName(page), pages_[index], pageTop_);
  if (before == 0) return;
  // Built after the window: its text boxes are named now.
  for (auto& [c, part] : parts_) {
    // Only this page's text boxes are named; every other page's were named when that page was
    // built.
    if (c->kind == Kind::TextBox && PlaceOf(form_, *c).page == page) ApplySpokenName(*c);
  }
}

// Run once, from the timer. The property then tells any process reading it that every page's
// controls exist.
void Binder::BuildAllPages() {
  for (int page = 0; page < static_cast<int>(built_.size()); ++page) BuildPage(page);
  SetPropW(window_, kCompleteProp, reinterpret_cast<HANDLE>(1));
}

// Depth first, in the presenter's order, which is also the stacking order. The tab control builds
// only the current page now. Frames and picture boxes hold their children, whose rectangles are
// relative to them, hence offset 0. A control whose window cannot be made is skipped with all it
// contains.
void Binder::CreateChildren(const std::string& container, HWND parent, int offsetY) {
  for (const Control* c : presenter_.ChildrenOf(container)) {
    HWND hwnd = Create(*c, parent, offsetY);
    if (hwnd == nullptr) continue;
    if (hwnd == tab_) {
      // Create filled pages_ when it made the tab control, so built_ gets one false flag per page.
      built_.assign(pages_.size(), false);
      BuildPage(form_.CurrentPage());
    } else if (c->kind == Kind::Frame || c->kind == Kind::PictureBox) {
      CreateChildren(c->name, hwnd, 0);
    }
  }
}

HWND Binder::Create(const Control& c, HWND parent, int offsetY) {
  // The view at the current scale, in pixels at the window's DPI.
  const ControlView v = presenter_.View(c, Scale());
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
  // WS_CLIPSIBLINGS keeps overlapping siblings from painting over each other, so the creation
  // order decides what shows.
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD exStyle = 0;
  const wchar_t* className = kPartClass;
  if (v.tabStop) style |= WS_TABSTOP;
  switch (v.kind) {
    case Kind::SSTab:
      className = WC_TABCONTROLW;
      // The tab strip is always a Tab stop, whatever the view says.
      style |= WS_CLIPCHILDREN | WS_TABSTOP;
      break;
    case Kind::TextBox:
      className = L"EDIT";
      style |= v.alignment == Alignment::Right    ? ES_RIGHT
               : v.alignment == Alignment::Centre ? ES_CENTER
                                                  : ES_LEFT;
      if (v.multiLine) {
        // ES_WANTRETURN makes Enter type a new line rather than go to a default button.
        style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
        if (HasVerticalBar(v.scrollBars)) style |= WS_VSCROLL;
        if (HasHorizontalBar(v.scrollBars)) style |= WS_HSCROLL | ES_AUTOHSCROLL;
      } else {
        // A one-line box scrolls sideways, so text longer than the box can still be typed.
        style |= ES_AUTOHSCROLL;
      }
      if (v.border != Border::None) exStyle |= WS_EX_CLIENTEDGE;
      break;
    case Kind::Label:
      className = L"STATIC";
      // Right-aligned and centred statics always wrap. A left-aligned label wraps only when the
      // view says Wraps; otherwise SS_LEFTNOWORDWRAP keeps it on one line, clipped.
      style |= SS_NOPREFIX | (v.alignment == Alignment::Right    ? SS_RIGHT
                              : v.alignment == Alignment::Centre ? SS_CENTER
                              : v.wrap == LabelWrap::Wraps       ? SS_LEFT
                                                                 : SS_LEFTNOWORDWRAP);
      if (v.border == Border::Sunken) exStyle |= WS_EX_CLIENTEDGE;
      break;
    case Kind::CommandButton:
      className = L"BUTTON";
      // A picture button is owner drawn and painted by the WM_DRAWITEM case of HandleMessage.
      style |= v.buttonStyle == ButtonStyle::Picture ? BS_OWNERDRAW : BS_PUSHBUTTON;
      break;
    case Kind::OptionButton:
      // The model decides which option is on: the button does not check itself.
      className = L"BUTTON";
      style |= BS_RADIOBUTTON;
      break;
    case Kind::CheckBox:
      className = L"BUTTON";
      // As with the option button, a plain BS_CHECKBOX does not check itself: BN_CLICKED goes to
      // the model, and ApplyView sets the check from the view's value.
      style |= BS_CHECKBOX;
      break;
    case Kind::Frame:
      // Frames and picture boxes keep the part class and are painted by PaintPart. Clipping
      // children keeps that painting from covering their controls.
      style |= WS_CLIPCHILDREN;
      break;
    case Kind::PictureBox:
      style |= WS_CLIPCHILDREN;
      if (v.border != Border::None) exStyle |= WS_EX_CLIENTEDGE;
      break;
    case Kind::Line:
      // A transparent window is painted after the siblings beneath it. The line's paint fills
      // nothing, so they show around the line.
      exStyle |= WS_EX_TRANSPARENT;
      break;
  }
  // Made empty and zero-sized; ApplyView below gives it its font, text, rectangle and visibility.
  HWND hwnd = CreateWindowExW(exStyle, className, nullptr, style, 0, 0, 0, 0, parent, nullptr,
                              instance, nullptr);
  if (hwnd == nullptr) return nullptr;
  // Stacked in the order made: each above those before it.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The control's name is stored as a window property, readable from another process.
  SetAtomProp(hwnd, kControlNameProp, Wide(c.name));
  // parts_ is keyed by the model's Control pointers, so those controls must stay in place for as
  // long as the binder lives. byHwnd_ maps the other way.
  Part& part = parts_[&c];
  part.control = &c;
  part.hwnd = hwnd;
  part.view = v;
  part.offsetY = offsetY;
  byHwnd_[hwnd] = &c;
  // One tab item and one part-class page window per page caption, the page's index in pages_
  // matching its tab. Page windows have no Part, so PartProc paints them with the page colour.
  if (v.role == Role::TabControl) {
    tab_ = hwnd;
    SendMessageW(tab_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(v.font)), FALSE);
    int index = 0;
    for (std::string_view caption : Presenter::PageCaptions()) {
      std::wstring text = Wide(caption);
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = text.data();
      SendMessageW(tab_, TCM_INSERTITEMW, static_cast<WPARAM>(index++),
                   reinterpret_cast<LPARAM>(&item));
      HWND page =
          CreateWindowExW(0, kPartClass, nullptr, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                          0, 0, 0, tab_, nullptr, instance, nullptr);
      pages_.push_back(page);
    }
  }
  // Only the first application sets the font; SetDpi calls with first again so fonts follow the
  // DPI.
  ApplyView(part, true);
  return hwnd;
}

// A control on a page not built yet is skipped; Create reads its view when the page is built.
void Binder::Apply(const Control& c) {
  auto it = parts_.find(&c);  // not built yet: it is built from the values it has then
  if (it != parts_.end()) ApplyView(it->second, false);
}

// syncing_ is saved and restored rather than cleared, so a nested call keeps an outer true.
// ShowPage does the same from the SSTab case.
void Binder::ApplyView(Part& part, bool first) {
  const bool was = syncing_;
  syncing_ = true;
  // The view is read afresh each time. Its copy in the part serves painting and the colour
  // messages.
  const ControlView v = presenter_.View(*part.control, Scale());
  part.view = v;
  HWND hwnd = part.hwnd;
  if (first && v.kind != Kind::Line) {
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(v.font)), FALSE);
  }
  switch (v.kind) {
    case Kind::TextBox: {
      std::wstring text = Wide(v.text);
      // The text is replaced only when it differs, so a value the user just typed and the model
      // wrote back leaves the box as it is.
      if (WindowText(hwnd) != text) SetWindowTextW(hwnd, text.c_str());
      break;
    }
    case Kind::Label:
    case Kind::Frame:
      SetWindowTextW(hwnd, Wide(v.caption).c_str());
      // A frame's caption is painted by PaintPart from the view, and a label may be transparent,
      // so both are repainted with their background erased.
      InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case Kind::CommandButton:
      SetWindowTextW(hwnd, Wide(v.caption).c_str());
      break;
    case Kind::OptionButton:
    case Kind::CheckBox:
      SetWindowTextW(hwnd, Wide(v.caption).c_str());
      // Any nonzero value shows as checked.
      SendMessageW(hwnd, BM_SETCHECK, v.value != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
      // An option button keeps the Tab stop the view gives it, checked or not (the button
      // itself would leave it to the checked one of its group).
      SetWindowLongW(hwnd, GWL_STYLE,
                     v.tabStop ? GetWindowLongW(hwnd, GWL_STYLE) | WS_TABSTOP
                               : GetWindowLongW(hwnd, GWL_STYLE) & ~WS_TABSTOP);
      break;
    case Kind::SSTab:
      // The tab control's value is the page index.
      ShowPage(v.value);
      break;
    case Kind::PictureBox:
    case Kind::Line:
      // Both are painted from part.view, so a repaint is all that is needed.
      InvalidateRect(hwnd, nullptr, TRUE);
      break;
  }
  // One tool per control, identified by its window; TTF_SUBCLASS lets the tooltip watch that
  // window's mouse messages itself. TTM_GETTOOLINFOW tells whether the tool exists, choosing
  // between updating its text and adding it. An empty tooltip skips this block entirely.
  if (tip_ != nullptr && !v.toolTip.empty()) {
    std::wstring tip = Wide(v.toolTip);
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = window_;
    info.uId = reinterpret_cast<UINT_PTR>(hwnd);
    info.lpszText = tip.data();
    if (!SendMessageW(tip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) {
      info.lpszText = tip.data();
      SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    } else {
      info.lpszText = tip.data();
      SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    }
  }
  // Text boxes are left out: ApplySpokenName names them from the presenter's SpokenNameOf.
  if (v.kind != Kind::TextBox && !v.spokenName.empty()) {
    SpeakAs(hwnd, Wide(v.spokenName));
  }
  EnableWindow(hwnd, v.enabled);
  // The rectangle is set before showing, so a control appears at its new place; SW_SHOWNA shows it
  // without activating anything.
  ApplyGeometry(part);
  ShowWindow(hwnd, v.visible ? SW_SHOWNA : SW_HIDE);
  syncing_ = was;
}

// offsetY moves a control on a tab page up by the height of the strip.
void Binder::ApplyGeometry(Part& part) {
  const ControlView& v = part.view;
  RECT r{v.rect.left, v.rect.top - part.offsetY, v.rect.left + v.rect.width,
         v.rect.top - part.offsetY + v.rect.height};
  if (v.kind == Kind::Line) {
    // A line's window spans its ends, at least one pixel either way.
    r.right = std::max(r.right, r.left + 1);
    r.bottom = std::max(r.bottom, r.top + 1);
  } else if (v.kind == Kind::Label && (v.autoSize || v.wrap == LabelWrap::OneLine)) {
    // Sized to its caption, or on one line growing wider: never clipped.
    HDC dc = GetDC(part.hwnd);
    HGDIOBJ old = SelectObject(dc, FontOf(v.font));
    std::wstring caption = Wide(v.caption);
    RECT text{0, 0, 0, 0};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(part.hwnd, dc);
    // A sunken border adds its pixels on both sides. With a 73-pixel caption and no border, width
    // is 73.
    const int edge = v.border == Border::Sunken ? 2 * kSunkenBorderPixels : 0;
    const int width = text.right + edge;
    if (v.autoSize) {
      r.right = r.left + width;
      r.bottom = r.top + text.bottom + edge;
    } else if (width > r.right - r.left) {
      const int grow = width - (r.right - r.left);
      if (v.alignment == Alignment::Right) {
        r.left -= grow;
      } else if (v.alignment == Alignment::Centre) {
        // An odd growth puts the extra pixel on the right: growing by 7 moves left by 3 and right
        // by 4.
        r.left -= grow / 2;
        r.right += grow - grow / 2;
      } else {
        r.right += grow;
      }
    }
  }
  // SWP_NOZORDER keeps the stacking made at creation.
  SetWindowPos(part.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (part.hwnd == tab_) {
    RECT inside{0, 0, r.right - r.left, r.bottom - r.top};
    // With FALSE, TCM_ADJUSTRECT turns the control's rectangle into its display area. The area's
    // top, the strip plus its border, becomes pageTop_, and every page spans the full width from
    // there down.
    SendMessageW(tab_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&inside));
    pageTop_ = inside.top;
    for (HWND page : pages_) {
      SetWindowPos(page, nullptr, 0, pageTop_, r.right - r.left, r.bottom - r.top - pageTop_,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}

void Binder::SpeakAs(HWND hwnd, const std::wstring& name) {
  // Windows' accessibility gets the name as the control's own (Wine 8 answers E_NOTIMPL); the
  // window property keeps it readable from another process.
  if (accessibility_ != nullptr && !name.empty()) {
    accessibility_->SetHwndPropStr(hwnd, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                   PROPID_ACC_NAME, name.c_str());
  }
  // An empty name removes the property.
  SetAtomProp(hwnd, kSpokenNameProp, name);
}

// Skipped for a control whose page is not built yet; BuildPage names its text boxes when it builds
// it.
void Binder::ApplySpokenName(const Control& c) {
  auto it = parts_.find(&c);
  if (it == parts_.end()) return;
  SpeakAs(it->second.hwnd, Wide(presenter_.SpokenNameOf(c)));
}

// The page is built before it is shown, so its controls exist. Only the selected page window is
// visible. A page out of range selects nothing and hides every page window.
void Binder::ShowPage(int page) {
  if (tab_ == nullptr) return;
  BuildPage(page);
  const bool was = syncing_;
  syncing_ = true;
  if (SendMessageW(tab_, TCM_GETCURSEL, 0, 0) != page) {
    SendMessageW(tab_, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
  }
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    ShowWindow(pages_[i], static_cast<int>(i) == page ? SW_SHOWNA : SW_HIDE);
  }
  syncing_ = was;
}

// Every user action that goes through here is followed at once by whatever the model changed.
void Binder::Dispatch(const std::function<void()>& action) {
  action();
  ApplyChanges(presenter_.TakeChanges());
}

void Binder::ApplyChanges(const ChangeSet& changes) {
  // Written controls come first, so a control the focus moves to already shows its new state. The
  // focus target's page is built, in case it was not. The window is destroyed last, after any
  // messages.
  for (const Control* c : changes.written) Apply(*c);
  for (const Control* c : changes.renamed) ApplySpokenName(*c);
  if (!changes.focus.empty()) {
    // std::as_const picks the const Find.
    if (const Control* c = std::as_const(form_).Find(changes.focus)) {
      BuildPage(PlaceOf(form_, *c).page);
      if (auto it = parts_.find(c); it != parts_.end()) SetFocus(it->second.hwnd);
    }
  }
  for (const Message& message : changes.messages) ShowMessageBox(window_, message);
  if (changes.ended) DestroyWindow(window_);
}

// Null for windows Create did not make: tab pages, the tooltip and the main window.
Binder::Part* Binder::PartOf(HWND hwnd) {
  auto it = byHwnd_.find(hwnd);
  // byHwnd_ and parts_ are filled together, so the operator[] finds an existing part.
  return it == byHwnd_.end() ? nullptr : &parts_[it->second];
}

// Walks up the parents, so a window inside a control answers with that control. A tab page reaches
// the tab control and answers with it. Null once the walk reaches the main window.
const Control* Binder::ControlAt(HWND hwnd) {
  for (; hwnd != nullptr && hwnd != window_; hwnd = GetParent(hwnd)) {
    if (auto it = byHwnd_.find(hwnd); it != byHwnd_.end()) return it->second;
  }
  return nullptr;
}

// The chain holds the strip and the presenter's Tab chain, with unbuilt controls left out. When
// the focus is outside the chain, going forward starts at the strip and going back at the last
// stop. At most one full round is tried; with no stop to take, the focus stays put.
void Binder::StepTab(bool back) {
  // The tab strip, then the Tab chain: the order of the window's Tab key, which is not the
  // windows' stacking order the dialog manager would follow.
  std::vector<HWND> chain{tab_};
  for (const Control* c : presenter_.TabChain()) {
    if (auto it = parts_.find(c); it != parts_.end()) chain.push_back(it->second.hwnd);
  }
  HWND focus = GetFocus();
  auto at = std::find(chain.begin(), chain.end(), focus);
  const auto n = static_cast<std::ptrdiff_t>(chain.size());
  std::ptrdiff_t index = at == chain.end() ? (back ? 0 : -1) : at - chain.begin();
  for (std::ptrdiff_t tried = 0; tried < n; ++tried) {
    // The double modulo keeps the index non-negative: with 5 stops, stepping back from 0 gives
    // ((−1 % 5) + 5) % 5 = 4.
    index = ((index + (back ? -1 : 1)) % n + n) % n;
    HWND next = chain[static_cast<std::size_t>(index)];
    // IsWindowVisible is false for controls on a hidden page, since it checks every parent; tab_
    // may be null when the form has no tab control.
    if (next != nullptr && IsWindowVisible(next) && IsWindowEnabled(next)) {
      SetFocus(next);
      wchar_t className[16]{};
      GetClassNameW(next, className, 16);
      // A text box reached by Tab has all its text selected, as the dialog manager does.
      if (_wcsicmp(className, L"EDIT") == 0) SendMessageW(next, EM_SETSEL, 0, -1);
      return;
    }
  }
}

// The focus is placed before the page changes, since the presenter's answer depends on where it
// was.
void Binder::StepPage(int step) {
  HWND focus = GetFocus();
  // IsChild is true for any descendant, so a control inside a frame on a page counts as on the
  // page.
  const bool onPage = std::any_of(pages_.begin(), pages_.end(),
                                  [&](HWND page) { return IsChild(page, focus) != FALSE; });
  const FocusPlace from = onPage                              ? FocusPlace::OnPage
                          : focus != nullptr && focus == tab_ ? FocusPlace::OnTabStrip
                                                              : FocusPlace::Elsewhere;
  const int page = presenter_.PageAfterStep(step);
  Dispatch([this, page] { form_.SelectPage(page); });
  ShowPage(page);
  const FocusAfterStep after = presenter_.FocusAfter(from, page);
  if (after.to == FocusAfterStep::To::Control) {
    if (const Control* c = std::as_const(form_).Find(after.control)) {
      if (auto it = parts_.find(c); it != parts_.end()) SetFocus(it->second.hwnd);
    }
  } else if (after.to == FocusAfterStep::To::TabStrip) {
    SetFocus(tab_);
  }
}

// Messages for windows outside the main window, such as a message box, are left alone. Returning
// true means the message is dealt with here.
bool Binder::PreTranslate(const MSG& message) {
  if (message.hwnd == nullptr || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
    return false;
  }
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
    const KeyPress press = ToKeyPress(message);
    // ControlAt may be null, when the focus is on the main window itself.
    const KeyAnswer answer = presenter_.OnKey(ControlAt(message.hwnd), press);
    switch (answer.act) {
      case KeyAnswer::Act::StepPage:
        StepPage(answer.step);
        return true;
      case KeyAnswer::Act::Click: {
        const std::string target = answer.target;
        Dispatch([this, target] { form_.UserClick(target); });
        return true;
      }
      case KeyAnswer::Act::Hold:
        return true;
      case KeyAnswer::Act::Pass:
        // Tab with neither Ctrl nor Alt follows the binder's own chain; Ctrl+Tab and Alt+Tab pass
        // on.
        if (press.key == kKeyTab && (press.shift & (kCtrlBit | kAltBit)) == 0) {
          StepTab((press.shift & kShiftBit) != 0);
          return true;
        }
        return false;
    }
  }
  if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) {
    // A key released in a text box is its KeyUp, after the box has had it.
    const Part* part = PartOf(message.hwnd);
    // Only text boxes raise KeyUp; every other key release passes on.
    if (part == nullptr || part->control->kind != Kind::TextBox) return false;
    // The box gets the message before the model's KeyUp runs.
    TranslateMessage(&message);
    DispatchMessageW(&message);
    const std::string name = part->control->name;
    const KeyPress press = ToKeyPress(message);
    Dispatch([this, name, press] { form_.UserKeyUp(name, press.key, press.shift); });
    return true;
  }
  return false;
}

// The model hears of the focus only when it changes, and only when it lies within a control; a
// focus elsewhere is remembered but not reported.
void Binder::AfterMessage() {
  HWND focus = GetFocus();
  if (focus == lastFocus_) return;
  lastFocus_ = focus;
  if (const Control* c = ControlAt(focus)) form_.NoteFocus(c->name);
}

// A repeated DPI does nothing. The window art is dropped because it was drawn at the old scale.
// The font cache is kept, since its keys include the pixel height.
void Binder::SetDpi(UINT dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  DropWindowBack();
  if (tab_ != nullptr) {
    SendMessageW(tab_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(Presenter::WindowFont())),
                 FALSE);
  }
  // The tab control first: its pages' top edge places their controls.
  std::vector<Part*> order;
  for (auto& [c, part] : parts_) {
    if (part.hwnd == tab_)
      order.insert(order.begin(), &part);
    else
      order.push_back(&part);
  }
  for (Part* part : order) {
    // Only controls directly on a page take the new strip height; controls inside a frame on a
    // page keep their offset of 0.
    if (part->hwnd != tab_ && GetParent(GetParent(part->hwnd)) == tab_) part->offsetY = pageTop_;
    ApplyView(*part, true);
  }
}

// The face is the first installed family of the view's list, falling back to font.face. A negative
// lfHeight asks for character height in pixels: 8 points at 96 DPI gives −round(10.67) = −11, and
// at 144 DPI −16.
HFONT Binder::FontOf(const FontView& font) {
  std::wstring face;
  for (std::string_view family : font.families) {
    std::wstring candidate = Wide(family);
    if (Installed(candidate)) {
      face = candidate;
      break;
    }
  }
  if (face.empty()) face = Wide(font.face);
  const int height = -static_cast<int>(std::lround(font.points * dpi_ / 72.0));
  std::wstring key = face + L"|" + std::to_wstring(height) + L"|" + std::to_wstring(font.weight) +
                     (font.italic ? L"i" : L"") + (font.underline ? L"u" : L"");
  // Fonts are cached by face, height, weight, italic and underline, and kept until the binder is
  // destroyed.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = font.weight;
  lf.lfItalic = font.italic ? TRUE : FALSE;
  lf.lfUnderline = font.underline ? TRUE : FALSE;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = DEFAULT_QUALITY;
  wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectW(&lf);
  fonts_[key] = made;
  return made;
}

// Paints the window colour and its artwork into a bitmap the size of the client area, and makes a
// pattern brush of it. Both are kept until DropWindowBack, which SetDpi and the destructor call.
HBRUSH Binder::WindowBackBrush() {
  if (windowBackBrush_ != nullptr) return windowBackBrush_;
  RECT client;
  GetClientRect(window_, &client);
  HDC screen = GetDC(window_);
  HDC dc = CreateCompatibleDC(screen);
  windowBack_ = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(dc, windowBack_);
  FillRect(dc, &client, BrushOf(Presenter::WindowBack()));
  DrawArtwork(dc, Presenter::WindowBackground(), Scale(), 0, 0);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(window_, screen);
  windowBackBrush_ = CreatePatternBrush(windowBack_);
  return windowBackBrush_;
}

void Binder::DropWindowBack() {
  if (windowBackBrush_ != nullptr) DeleteObject(windowBackBrush_);
  if (windowBack_ != nullptr) DeleteObject(windowBack_);
  windowBackBrush_ = nullptr;
  windowBack_ = nullptr;
}

// Turns a COLORREF back into the model's packed value, so both kinds of colour share one brush
// cache.
HBRUSH Binder::BrushOfRef(COLORREF colour) {
  const auto rgb = static_cast<std::int32_t>((GetRValue(colour) << 16) | (GetGValue(colour) << 8) |
                                             GetBValue(colour));
  return BrushOf(rgb);
}

HBRUSH Binder::BrushOf(std::int32_t rgb) {
  if (auto it = brushes_.find(rgb); it != brushes_.end()) return it->second;
  HBRUSH brush = CreateSolidBrush(Colour(rgb));
  brushes_[rgb] = brush;
  return brush;
}

// True with result set means the message is handled here; false lets the window's own procedure
// carry on.
bool Binder::HandleMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      HWND from = reinterpret_cast<HWND>(lParam);
      Part* part = PartOf(from);
      if (part == nullptr) return false;
      const std::string name = part->control->name;
      const WORD code = HIWORD(wParam);
      if (code == EN_CHANGE && part->control->kind == Kind::TextBox) {
        // Text the binder sets itself is ignored through syncing_. Typing goes to the model
        // directly rather than through Dispatch, so no change set is applied for it here.
        if (!syncing_) form_.UserSetText(name, Narrow(WindowText(from)));
      } else if (code == BN_CLICKED && part->control->kind != Kind::TextBox) {
        Dispatch([this, name] { form_.UserClick(name); });
      }
      result = 0;
      return true;
    }
    // Posted by PartProc on a mouse release, so the click reaches the model after the mouse
    // message has been handled.
    case kPictureClicked: {
      Part* part = PartOf(reinterpret_cast<HWND>(wParam));
      if (part == nullptr) return false;
      const std::string name = part->control->name;
      Dispatch([this, name] { form_.UserClick(name); });
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      // Selections ShowPage makes while syncing_ are ignored.
      if (header->hwndFrom == tab_ && header->code == TCN_SELCHANGE && !syncing_) {
        const int page = static_cast<int>(SendMessageW(tab_, TCM_GETCURSEL, 0, 0));
        Dispatch([this, page] { form_.SelectPage(page); });
        ShowPage(page);
        result = 0;
        return true;
      }
      return false;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN: {
      Part* part = PartOf(reinterpret_cast<HWND>(lParam));
      if (part == nullptr) return false;
      HDC dc = reinterpret_cast<HDC>(wParam);
      const ControlView& v = part->view;
      // What holds it: its back shows through a transparent control.
      const Part* holder = PartOf(GetParent(part->hwnd));
      // The container's own back colour when it has one, otherwise the page colour; ColoursOf
      // decides what the control itself shows.
      const std::int32_t containerBack =
          holder != nullptr && holder->view.back >= 0 ? holder->view.back : Presenter::PageBack();
      const TextColours colours =
          ColoursOf(v, containerBack, highContrast_, [](int index) { return GetSysColor(index); });
      SetTextColor(dc, colours.text);
      if (colours.transparent) SetBkMode(dc, TRANSPARENT);
      SetBkColor(dc, colours.back);
      // Not in high contrast, where the system colours are used instead.
      if (colours.transparent && !highContrast_ && GetParent(part->hwnd) == window_) {
        // On the window itself what lies under it is the window's artwork: the control's back is
        // that artwork, aligned with the window.
        POINT origin{0, 0};
        MapWindowPoints(part->hwnd, window_, &origin, 1);
        // Shifting the brush origin by the control's place lines the art up with the window: a
        // control at (40, 30) gets origin (−40, −30).
        SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
        result = reinterpret_cast<LRESULT>(WindowBackBrush());
        return true;
      }
      result = reinterpret_cast<LRESULT>(BrushOfRef(colours.back));
      return true;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      Part* part = PartOf(item->hwndItem);
      if (part == nullptr) return false;
      RECT r = item->rcItem;
      UINT state = DFCS_BUTTONPUSH | ((item->itemState & ODS_SELECTED) ? DFCS_PUSHED : 0) |
                   ((item->itemState & ODS_DISABLED) ? DFCS_INACTIVE : 0);
      // The button's face is drawn pushed while selected and inactive while disabled.
      DrawFrameControl(item->hDC, &r, DFC_BUTTON, state);
      if (part->view.showsPicture) {
        // The picture in the middle, a pixel lower and to the right while pushed.
        const SIZE size = ArtworkSize(part->view.picture, Scale());
        const int shift = (item->itemState & ODS_SELECTED) ? 1 : 0;
        // Centred: a 16-pixel picture on a 75-pixel button starts at (75 − 16) / 2 = 29, or 30
        // while pushed.
        DrawArtwork(item->hDC, part->view.picture, Scale(),
                    (r.left + r.right - size.cx) / 2 + shift,
                    (r.top + r.bottom - size.cy) / 2 + shift);
      }
      const FocusRing& ring = part->view.focusRing;
      if ((item->itemState & ODS_FOCUS) && ring.drawn) {
        HBRUSH brush = BrushOf(ring.rgb >= 0 ? ring.rgb : SystemRgb(SysColour::Highlight));
        // The ring is drawn as `width` one-pixel frames, each a pixel further in; a negative ring
        // colour means the system highlight colour.
        for (int i = 0; i < ring.width; ++i) {
          RECT edge{r.left + i, r.top + i, r.right - i, r.bottom - i};
          FrameRect(item->hDC, &edge, brush);
        }
      }
      result = TRUE;
      return true;
    }
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      // The high-contrast theme turned on or off: every control drawn again.
      highContrast_ = HighContrastOn();
      RedrawWindow(window_, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
      // Returns false, so the window's own handling still runs.
      return false;
    case WM_TIMER:
      if (wParam != kBuildPagesTimer) return false;
      // The timer is killed at its first tick, so the pages are built once.
      KillTimer(window_, kBuildPagesTimer);
      BuildAllPages();
      result = 0;
      return true;
    case WM_ERASEBKGND: {
      // The window's own artwork from its top-left corner, on the button face.
      HDC dc = reinterpret_cast<HDC>(wParam);
      RECT client;
      GetClientRect(window_, &client);
      FillRect(dc, &client, BrushOf(Presenter::WindowBack()));
      DrawArtwork(dc, Presenter::WindowBackground(), Scale(), 0, 0);
      // Returning 1 tells Windows the background is erased.
      result = 1;
      return true;
    }
    case WM_DESTROY:
      RemovePropW(window_, kCompleteProp);
      // The atoms of the window properties live in the session: let them go with the window.
      for (auto& [c, part] : parts_) DropAtomProps(part.hwnd);
      // Returns false, so the window's own destruction handling still runs.
      return false;
    case WM_DPICHANGED:
      // The low word of wParam is the new horizontal DPI.
      SetDpi(LOWORD(wParam));
      return false;  // the window takes its new size as well
    default:
      return false;
  }
}

void Binder::PaintPart(Part& part, HDC dc) {
  const ControlView& v = part.view;
  RECT client;
  GetClientRect(part.hwnd, &client);
  switch (v.kind) {
    case Kind::Line: {
      // A pen is made for each paint and deleted after it.
      HPEN pen = CreatePen(PS_SOLID, 1,
                           Colour(v.lineColour >= 0 ? v.lineColour : Presenter::WindowFore()));
      HGDIOBJ old = SelectObject(dc, pen);
      MoveToEx(dc, v.line.x1, v.line.y1, nullptr);
      LineTo(dc, v.line.x2, v.line.y2);
      // LineTo stops short of its end point, so that pixel is set separately.
      SetPixel(dc, v.line.x2, v.line.y2,
               Colour(v.lineColour >= 0 ? v.lineColour : Presenter::WindowFore()));
      SelectObject(dc, old);
      DeleteObject(pen);
      return;
    }
    case Kind::Frame: {
      FillRect(dc, &client, BrushOf(v.back >= 0 ? v.back : Presenter::PageBack()));
      RECT edge = client;
      // The etched rectangle starts at the caption's edge, so its top line runs through the
      // caption's middle.
      edge.top = v.frameCaption.edge;
      DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
      std::wstring caption = Wide(v.caption);
      if (!caption.empty()) {
        HGDIOBJ old = SelectObject(dc, FontOf(v.font));
        SIZE size{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        const int left = v.frameCaption.indent;
        // The gap spans the caption plus its padding on each side: indent 8, padding 2 and a
        // 50-pixel caption fill from 8 to 62, breaking the edge behind the text.
        RECT gap{left, 0, left + size.cx + 2 * v.frameCaption.padding, size.cy};
        FillRect(dc, &gap, BrushOf(v.back >= 0 ? v.back : Presenter::PageBack()));
        SetBkMode(dc, TRANSPARENT);
        // A disabled frame draws its caption in the greyed-text colour, whatever its own colour.
        SetTextColor(dc, Colour(!v.enabled    ? kGreyedTextRgb
                                : v.fore >= 0 ? v.fore
                                              : Presenter::WindowFore()));
        TextOutW(dc, left + v.frameCaption.padding, 0, caption.c_str(),
                 static_cast<int>(caption.size()));
        SelectObject(dc, old);
      }
      return;
    }
    case Kind::PictureBox: {
      FillRect(dc, &client, BrushOf(v.back >= 0 ? v.back : Presenter::PageBack()));
      if (v.showsPicture) DrawArtwork(dc, v.picture, Scale(), 0, 0);
      // The ring shows only while the picture box has the focus; PartProc repaints on every focus
      // change to add or remove it.
      if (GetFocus() == part.hwnd && v.focusRing.drawn) {
        HBRUSH brush =
            BrushOf(v.focusRing.rgb >= 0 ? v.focusRing.rgb : SystemRgb(SysColour::Highlight));
        for (int i = 0; i < v.focusRing.width; ++i) {
          RECT ring{client.left + i, client.top + i, client.right - i, client.bottom - i};
          FrameRect(dc, &ring, brush);
        }
      }
      return;
    }
    default:
      return;
  }
}

// Shared by every part-class window. part is null for tab pages and for messages sent before
// Create has recorded the window.
LRESULT CALLBACK Binder::PartProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Binder* self = g_binder;
  Part* part = self != nullptr ? self->PartOf(hwnd) : nullptr;
  switch (message) {
    case WM_ERASEBKGND:
      // The background is never erased here. Frames, pictures and pages fill their whole client
      // area when they paint; a line fills nothing, so what lies under it shows.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      if (part != nullptr) {
        self->PaintPart(*part, dc);
      } else {
        // A tab page.
        RECT client;
        GetClientRect(hwnd, &client);
        if (self != nullptr) FillRect(dc, &client, self->BrushOf(Presenter::PageBack()));
      }
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (part != nullptr && part->view.takesClicks &&
          (part->view.tabStop || part->view.keepsKeyboard)) {
        SetFocus(hwnd);
      }
      return 0;
    case WM_LBUTTONUP:
      if (part != nullptr && part->view.takesClicks && self != nullptr) {
        // The click is posted to the main window, and HandleMessage's kPictureClicked case sends
        // it to the model.
        PostMessageW(self->window_, kPictureClicked, reinterpret_cast<WPARAM>(hwnd), 0);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_DRAWITEM:
      // The controls inside a page, frame or picture speak to the window.
      if (self != nullptr) return SendMessageW(self->window_, message, wParam, lParam);
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace zub::win
