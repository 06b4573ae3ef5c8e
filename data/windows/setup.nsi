; The game's installer for Windows, made by makensis with these defines
; (see CMakeLists.txt):
;   VERSION    the game's version, e.g. 1.0.0
;   PUBLISHER, COPYRIGHT, HOMEPAGE   as the listings show them
;   FILES      the folder of the portable zip: the program, its three
;              pictures, README.txt and LICENSE.txt
;   ICON       the globe, the program's own icon
;   OUTFILE    the installer to write
Unicode true
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "FileFunc.nsh"

!define NAME "Mr. Wuzzet"
; The entry in the system's list of installed programs.
!define ENTRY "Software\Microsoft\Windows\CurrentVersion\Uninstall\MrWuzzet"

Name "${NAME}"
OutFile "${OUTFILE}"
; A later version goes where the last one went.
InstallDir "$PROGRAMFILES\${NAME}"
InstallDirRegKey HKLM "${ENTRY}" "InstallLocation"
RequestExecutionLevel admin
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
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section
  SetOutPath "$INSTDIR"
  ; Over an older version each file is replaced in place.
  File "${FILES}/mrwuzzet.exe"
  File "${FILES}/nowuzzet.bmp"
  File "${FILES}/wuzzet.bmp"
  File "${FILES}/win.bmp"
  File "${FILES}/README.txt"
  File "${FILES}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; For everyone on the machine, as the folder is.  A shortcut starts in
  ; the folder that is the output path when it is made: the game's, where
  ; it finds its pictures.
  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\mrwuzzet.exe" "" "$INSTDIR\mrwuzzet.exe" 0

  WriteRegStr HKLM "${ENTRY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${ENTRY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${ENTRY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${ENTRY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKLM "${ENTRY}" "DisplayIcon" "$INSTDIR\mrwuzzet.exe,0"
  WriteRegStr HKLM "${ENTRY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${ENTRY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${ENTRY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${ENTRY}" "NoModify" 1
  WriteRegDWORD HKLM "${ENTRY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${ENTRY}" "EstimatedSize" $0
SectionEnd

; From the last page: the game in its own folder, as the shortcut starts it.
Function play
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\mrwuzzet.exe"'
FunctionEnd

Section "Uninstall"
  Delete "$INSTDIR\mrwuzzet.exe"
  Delete "$INSTDIR\nowuzzet.bmp"
  Delete "$INSTDIR\wuzzet.bmp"
  Delete "$INSTDIR\win.bmp"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: whatever the player put there stays.
  RMDir "$INSTDIR"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey HKLM "${ENTRY}"
SectionEnd
