; The game's installer for Windows, made by makensis with these defines
; (see CMakeLists.txt):
;   VERSION    the game's version, e.g. 1.0.0
;   PUBLISHER, COPYRIGHT, HOMEPAGE   as the listings show them
;   FILES      the folder of the portable zip: the program, its three
;              pictures, README.txt and LICENSE.txt
;   ICON       the program file's own icon
;   OUTFILE    the installer to write
Unicode true
SetCompressor /SOLID lzma
; The files go in without their times: installed, they take the time of
; the install, and the same files give the same setup whenever built.
SetDateSave off

!define NAME "Mr. Wuzzet"
; The entry in the system's list of installed programs.
!define ENTRY "Software\Microsoft\Windows\CurrentVersion\Uninstall\MrWuzzet"

; For the player alone, into their own programs folder with no
; administrator, or for everyone on the machine into Program Files: the
; setup asks, or /CurrentUser and /AllUsers say.  A later version goes
; where the last one went, the same way.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${ENTRY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${ENTRY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include "MultiUser.nsh"
!include "MUI2.nsh"

; The title and every page name the version.
Name "${NAME} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText " "
ManifestDPIAware true

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "FileDescription" "${NAME} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Play ${NAME} now"
!define MUI_FINISHPAGE_RUN_FUNCTION play
!insertmacro MUI_PAGE_LICENSE "${FILES}/LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "-game" game
  SetOutPath "$INSTDIR"
  ; Over an older version each file is replaced in place.
  File "${FILES}/mrwuzzet.exe"
  File "${FILES}/nowuzzet.bmp"
  File "${FILES}/wuzzet.bmp"
  File "${FILES}/win.bmp"
  File "${FILES}/README.txt"
  File "${FILES}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; In the Start Menu of the player or of everyone, as the folder is.  A
  ; shortcut starts in the folder that is the output path when it is made:
  ; the game's, where it finds its pictures.
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\mrwuzzet.exe" "" "$INSTDIR\mrwuzzet.exe" 0

  WriteRegStr SHCTX "${ENTRY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${ENTRY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${ENTRY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${ENTRY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr SHCTX "${ENTRY}" "DisplayIcon" "$INSTDIR\mrwuzzet.exe,0"
  WriteRegStr SHCTX "${ENTRY}" "InstallLocation" "$INSTDIR"
  ; The uninstaller told which way the game was installed.
  WriteRegStr SHCTX "${ENTRY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${ENTRY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${ENTRY}" "NoModify" 1
  WriteRegDWORD SHCTX "${ENTRY}" "NoRepair" 1
  SectionGetSize ${game} $0
  WriteRegDWORD SHCTX "${ENTRY}" "EstimatedSize" $0
SectionEnd

; From the last page: the game as the player, not as the setup, which may
; run as administrator; the shell's own program starts the shortcut, in
; the game's folder.
Function play
  Exec '"$WINDIR\explorer.exe" "$SMPROGRAMS\${NAME}.lnk"'
FunctionEnd

Section "Uninstall"
  Delete "$INSTDIR\mrwuzzet.exe"
  Delete "$INSTDIR\nowuzzet.bmp"
  Delete "$INSTDIR\wuzzet.bmp"
  Delete "$INSTDIR\win.bmp"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  ; The uninstaller runs as a copy of itself, started by the uninstall.exe
  ; the player ran, which cannot be removed until it has ended: on a busy
  ; machine that takes a moment, so it is tried again for up to 10 s.
  StrCpy $0 0
  remove_uninstaller:
  ClearErrors
  Delete "$INSTDIR\uninstall.exe"
  IfErrors 0 uninstaller_removed
  IntOp $0 $0 + 1
  IntCmp $0 100 uninstaller_removed
  Sleep 100
  Goto remove_uninstaller
  uninstaller_removed:
  ; Only when empty: whatever the player put there stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey SHCTX "${ENTRY}"
SectionEnd
