<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>올리기(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>내리기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>모두 선택(&amp;S)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>색 선택</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>색조(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>채도(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>명도(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>빨강(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>초록(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>파랑(&amp;U):</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>알파 채널(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>기본 색(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>사용자 지정 색(&amp;C)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>커서 위치 %1, %2, 색: %3
Esc 키를 누르면 취소합니다</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>사용자 지정 색에 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>화면에서 색 선택</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>도움말 보기</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>열기(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 파일이 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
파일을 찾을 수 없습니다.
파일 이름이 올바른지 확인하십시오.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>숨김 파일 표시(&amp;H)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>상위 폴더</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>목록 보기</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>파일 형식:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>폴더:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
폴더를 찾을 수 없습니다.
폴더 이름이 올바른지 확인하십시오.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos;은(는) 쓰기 금지되어 있습니다.
그래도 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos;을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>폴더를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>최근 위치</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>폴더 찾기</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>표시 </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>새 폴더(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>선택(&amp;C)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>파일 이름(&amp;N):</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>찾는 위치:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>레이어 수</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer 정보</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>모두 연결</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>프린터 연결</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>제어판</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>무게 추정</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>이미지를 STL로 변환</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>프린터 정보</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>모델 갤러리</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>다중 프린터 제어</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>프린터 본체 설정</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>메인보드 완전 초기화</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>새 프로파일 저장</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>불러올 파일 선택</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>프린터 기종 선택</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>저장할 위치 선택</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>현재 연결 선택</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>슬라이스 정보</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>서포트 옵션</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>보기 설정</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>출력(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>새 프로젝트</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>프로젝트 저장</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>파일 불러오기...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>예제</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>최근 파일 지우기</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>최근 연결 지우기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>실행 취소 기록 비우기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>모두 자동 배치</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>모델 정렬</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>모델 대칭</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 대칭</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 대칭</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 대칭</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>모델 복구</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>와이프 타워</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>모든 연결 끊기</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>최근 연결</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>프린터 기종</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>노즐 크기</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>원근 투영</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>직교 투영</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>기본 보기</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>위쪽 보기</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>아래쪽 보기</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>왼쪽 보기</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>오른쪽 보기</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>앞쪽 보기</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>뒤쪽 보기</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>모델 윤곽 표시</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>모델 슬라이스 윤곽 표시</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>급경사 오버행 표시</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>사용/사용 안 함</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>오버행 임계값 설정</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>도움말 목차</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>모델 공유</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>원점 복귀(&amp;H)</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>전체 원점 복귀</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>X 원점 복귀</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Y 원점 복귀</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Z 원점 복귀</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>선택한 모델 가운데 정렬</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>선택한 모델 삭제</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>선택한 모델 복사</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>모든 모델 선택</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>오른쪽 익스트루더로 출력</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>왼쪽 익스트루더로 출력</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>플랫폼 비우기</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>모델 결합</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>모델 결합 해제</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>모델 분할</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>바닥에 놓기</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>자르기 시작</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>G-code 전송</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>자동 서포트</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>서포트 지우기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>X 가운데</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Y 가운데</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Z 가운데</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>현재 위치를 0으로 설정</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>LED 색상</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>LED 켜기</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>LED 끄기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>모델 복구</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>모델 삭제</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>브림 추가</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>래프트 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>다시 검색</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>슬라이스 시작</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>슬라이스 중지</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>일반 모드</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>복제 모드</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>대칭 모드</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>부품 위치 유지</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>예상 출력 시간</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>예상 재료 사용량</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>예상 재료 사용량(오른쪽)</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>예상 재료 사용량(왼쪽)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>미터</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>작업 중</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>예열 중</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>출력 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>원점 복귀 중</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>이미지를 STL로 변환하는 중...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>모델을 자르는 중...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>서포트 구조를 생성하는 중...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>파일을 불러오는 중</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>메인보드를 초기화하는 중...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>파일을 저장하는 중</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>출력 파일을 전송하는 중...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>펌웨어를 전송하는 중...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>모델을 슬라이스하는 중...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>모델을 복구하는 중...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>모델을 분할하는 중...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>시리얼 포트 선택</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP 주소 (포트)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(사용 중)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>자동 검색</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>프린터 상세 정보</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>파일 목록을 가져오는 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>파일을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>연결된 프린터가 없습니다. 먼저 연결하십시오.</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>이동 위치</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>맨 위로 이동</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>그룹 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>프린터 이름 바꾸기</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>재료 종류</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>재료(오른쪽)</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>재료(왼쪽)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>익스트루더</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>오른쪽 익스트루더</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>왼쪽 익스트루더</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>래프트</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>와이프 월</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>브림</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>슬라이스</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>슬라이스 프로파일</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>레이어 높이 모드</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>고정 레이어 높이</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>가변 레이어 높이</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>레이어 높이</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>첫 레이어 높이</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>쉘</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>외벽 쉘 수</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>상단 솔리드 레이어 수</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>하단 솔리드 레이어 수</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>인필</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>인필 밀도</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>인필 패턴</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>인필 병합</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>라인</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>육각형</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>삼각형</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>3D 인필</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>서포트 위 쉘 최대 속도</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>서포트 위 인필 최대 속도</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>출력 속도</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>이동 속도</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>플랫폼</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>항상 켜기</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>항상 끄기</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>켜기 (첫 레이어 출력 후)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>켜기 (래프트 상단 출력 중)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>익스트루더 온도</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>오른쪽 익스트루더 온도</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>왼쪽 익스트루더 온도</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>플랫폼 온도</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>챔버 온도</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>챔버 예열 시간</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>온도 제어 목록</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>제어 대상</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>챔버</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>시작 레이어</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>끝 레이어</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>처음 몇 레이어 감속</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>처음 몇 레이어 최대 속도</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>오버행 감속</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>&quot;오버행 감속&quot; 사용</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>오버행 &gt;75% 시 최대 속도</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>오버행 &gt;50% 시 최대 속도</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>오버행 &gt;25% 시 최대 속도</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>오버행 &gt;10% 시 최대 속도</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>오버행 인필 사용 시 최대 속도</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>가속도</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>기본 가속도</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>외부 쉘 가속도</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>내부 쉘 가속도</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>솔리드 인필 가속도</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>스파스 인필 가속도</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>이동 가속도</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>리트랙션 속도</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>오른쪽 리트랙션 속도</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>왼쪽 리트랙션 속도</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>재압출 속도</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>오른쪽 재압출 속도</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>왼쪽 재압출 속도</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>재시작 추가 압출 길이</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>오른쪽 재시작 추가 압출 길이</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>왼쪽 재시작 추가 압출 길이</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>익스트루더 전환 시 리트랙션</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>인필 밀도 제어</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>작은 영역 인필 보강</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>작은 영역 인필 보강 사용</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>작은 영역 보강 임계값</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>작은 영역 보강 폭</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>작은 영역 보강 밀도</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>모델과의 각도</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>냉각 팬 제어</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>오른쪽 냉각 팬 제어</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>왼쪽 냉각 팬 제어</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>냉각 팬 기본 속도</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>오른쪽 냉각 팬 기본 속도</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>왼쪽 냉각 팬 기본 속도</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>냉각 팬 제어 목록</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>오른쪽 냉각 팬 제어 목록</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>왼쪽 냉각 팬 제어 목록</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>후면 팬 속도</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>모델 냉각 팬</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>모델 냉각 팬 속도</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>보조 냉각 팬 제어 목록</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>대기 익스트루더 냉각</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>미리 가열 시간</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>다림질</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>다림질 사용</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>퍼지 스킨</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>퍼지 스킨 사용</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>외부에만 퍼지 스킨</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>퍼지 스킨 두께</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>퍼지 스킨 점 간격</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>리니어 어드밴스</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K 계수</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>오른쪽 익스트루더 K 계수</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>왼쪽 익스트루더 K 계수</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>최대 유량</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>재료 수축 보정</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>X 보정</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Y 보정</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Z 보정</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Z 오프셋</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>지정 레이어에서 일시 정지</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>일시 정지 레이어</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>새로 저장</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>프로파일 이름</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>재료 이름</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>재료 밀도</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>기본 출력 속도</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>최저 속도</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>첫 레이어 최대 속도</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>첫 레이어 최대 이동 속도</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>리트랙션</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>리트랙션 길이</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>오른쪽 익스트루더 길이</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>오른쪽 익스트루더 속도</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>왼쪽 익스트루더 길이</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>왼쪽 익스트루더 속도</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>윤곽을 넘을 때만 리트랙션</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>외벽</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>쉘 수</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>시작점</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>지정 위치에 가장 가까운 점</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>안쪽 오목한 점</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>무작위 시작점 사용</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>시작점 가속</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>시작점 가속 사용</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>시작점 가속 거리</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>오른쪽 익스트루더 X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>오른쪽 익스트루더 Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>왼쪽 익스트루더 X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>왼쪽 익스트루더 Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>시작점 최적화 허용</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>외부 속도</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>외부 최대 속도</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>보이는 내부 속도</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>보이는 내부 최대 속도</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>보이지 않는 내부 속도</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>보이지 않는 내부 최대 속도</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>쉘 출력 순서</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>안쪽에서 바깥쪽으로</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>바깥쪽에서 안쪽으로</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>오버런 방지 감속</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>시작 각도</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>교차 각도</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>외벽 겹침</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>꽃병 모드</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>솔리드 속도</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>첫 상단 솔리드 레이어 속도</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>스파스 속도</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>솔리드 최대 병합</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>스파스 최대 병합</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>병합 면적 임계값</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>강화 인필</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>간격 레이어 수</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>솔리드 레이어 수</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>익스트루더 선택</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>모델과의 간격 (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Z 홉 자동 설정</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>모델과의 간격 (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>래프트 위 압출 비율</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>래프트 위 최대 속도</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>래프트와의 간격 (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>경로 모양</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>꺾은선</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>경로 밀도</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>경로 간격</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>경로 각도</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>서포트 두께</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>상단 솔리드 밀도</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>수평 확장</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>윤곽 출력</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>래프트 레이어 수</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>래프트 밀도</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>래프트 사용</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>모델과의 간격</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>하단 레이어</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>중간 레이어</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>상단 레이어</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>부가 구조</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>사전 압출</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>사전 압출 사용</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>여백</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>경로 길이</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>와이프 월 사용</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>구멍 안쪽에도 와이프 월 생성</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>브림 사용</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>항상 사용</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>접촉 면적에 따라 사용</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>최대 접촉 면적</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>브림 레이어 수</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>구멍 안쪽에도 브림 생성</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>냉각</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>필라멘트 냉각을 위한 감속/지연</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>감속 면적 임계값</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>지연 면적 임계값</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>최대 지연 시간</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>후면 팬 상태</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>브릿지</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>브릿지 사용</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>브릿지 면적 임계값</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>경로 폭</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>경로 정밀도</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>압출 비율</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>첫 레이어 압출 비율</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>치수 보정</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>보정 사용</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>외경 보정</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>내경 보정</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Z 홉</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Z 홉 모드</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>항상 사용</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>항상 사용 안 함</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>윤곽을 넘을 때 사용</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Z 홉 높이</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Z 홉 최소 거리</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>순차 출력</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>순차 출력 사용</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>노즐 여유 X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>노즐 여유 Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>오른쪽 노즐 여유 X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>오른쪽 노즐 여유 Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>왼쪽 노즐 여유 X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>왼쪽 노즐 여유 Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>갠트리 높이</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>출력 크기</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>익스트루더 수</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>조그 제어</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>조그 모드</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>연속 조그</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X 오른쪽</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X 왼쪽</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>X/Y 속도</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Z 속도</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>리밋 스위치</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>X 최대 스위치</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Y 최대 스위치</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Z 최대 스위치</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Z 최소 스위치</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>필라멘트 감지</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>필라멘트 상태</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>필라멘트 있음</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>필라멘트 없음</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>작동됨</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>작동 안 됨</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>스테퍼 모터 제어</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>서보 제어</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>익스트루더 제어</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>모터 속도 (RPM)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>압출 시간</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>모터 제어</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>온도 제어</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>온도 그래프</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>익스트루더와 플랫폼을 모두 가열해야 하는 경우, 플랫폼이 설정 온도에 도달할 때까지 익스트루더는 가열되지 않습니다.</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>서포트 종류</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>트리형</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>라인형</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>오버행 임계값</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>기둥 지름</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>받침 지름</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>받침 높이</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>필러 크기</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>플랫폼에서만</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>받침 크기</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>쉘 두께</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>색상 테마</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>밝은 테마</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>어두운 테마</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>새로 가져온 모델 자동 배치</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>기본 익스트루더</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>시작 시 업데이트 확인</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>기본 모드</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>전문가 모드</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>갤러리에서 모델 선택:</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>모델 라이브러리가 비어 있습니다. &quot;추가&quot; 버튼을 눌러 모델을 추가하십시오.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>플랫폼에 추가</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>추가할 모델 선택</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>평면</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>구</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>튜브</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>원통</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>램프</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>도장</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>어두울수록 두껍게</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>밝을수록 두껍게</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>적도 지름</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>바닥 두께</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>최대 두께</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>무늬 두께</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>상단 솔리드 두께</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>하단 솔리드 두께</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>너비 (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>깊이 (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>높이 (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>위쪽 지름</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>아래쪽 지름</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>타원체 사용</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>비트</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer는 Quovin 3D의 제품입니다. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>변경 기록</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>피드백 내용</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>첨부 파일</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>로그 파일 보내기</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>첨부 파일 선택</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>피드백을 보내는 중...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>네트워크 연결을 확인하는 중...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>익스트루더 간 거리</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>프린터 이름 (32바이트)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>프린터의 펌웨어를 최신 버전으로 업데이트하십시오. 그렇지 않으면 프린터 이름 변경에 실패할 수 있습니다.</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>구조</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>현재 레이어만</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>솔리드 인필</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>내부 쉘</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>외부 쉘</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>미리 보기 닫기</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>슬라이스 미리 보기</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>로컬 저장</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>로컬에 저장</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>프린터로 전송</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>슬라이스 파일 이름</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재료</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>업데이트를 확인하는 중...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>G-code 파일 이름</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>선택한 모델이 없습니다. 편집할 모델을 선택하십시오.</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>현재 연결이 끊어졌습니다. 현재 연결을 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>펌웨어 선택</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>먼저 프린터 기종을 선택하십시오.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>면을 바닥에 놓기</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>모델 간 간격</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>균일 크기 조정</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>저장된 파일 목록</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>카메라가 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>카메라 연결 이상 
 표시할 수 없습니다 </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>복제 개수</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>현재 출력 레이어</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>서포트를 생성하는 중에 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>서버에 접속하는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>모델의 브림이 겹칩니다. 모델 간 간격을 넓히십시오.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>비우면 이전 단계를 실행 취소하거나 다시 실행할 수 없습니다. 실행 취소 기록을 비우시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>출력을 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>파일을 저장하는 중입니다. 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>출력 파일을 전송하는 중입니다. 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>슬라이스 작업이 진행 중입니다. 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>듀얼 익스트루더용 와이프 타워는 싱글 익스트루더 프린터에서 올바르게 출력되지 않습니다. 와이프 타워를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>듀얼 익스트루더용 와이프 타워는 대칭 모드나 복제 모드에서 올바르게 출력되지 않습니다. 와이프 타워를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>선택한 그룹을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>참고: 그룹을 삭제하면 그룹에 속한 모든 프린터도 삭제됩니다.</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>경고: 익스트루더를 고온(%1 초과)으로 오래 사용하면 익스트루더가 손상될 수 있습니다. 슬라이스를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>현재 익스트루더 온도가 %1을(를) 넘습니다. 프린터의 노즐이 고온 전용 노즐인지 확인하십시오. 그렇지 않으면 3D 프린터가 손상될 수 있습니다. 슬라이스를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>와이프 타워 수가 2로 설정되어 있지만 추가된 와이프 타워는 하나뿐입니다. 와이프 타워 하나로 두 익스트루더의 슬라이스를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>%1 파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>자동 서포트를 실행하면 현재 서포트가 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; 프로파일을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>트리형 서포트가 있는 모델을 %1 파일로 저장하면, 다시 불러온 후 Quovin 3D Slicer가 원래 모델과 서포트를 구분할 수 없어 출력 품질에 영향을 줍니다. 그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>라인형 서포트가 있는 모델을 %1 형식으로 저장하면 서포트 없이 저장됩니다. 그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>펌웨어를 업데이트할 때 SD 카드의 루트 폴더에 &quot;sys&quot; 폴더가 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>펌웨어를 업그레이드하면 프린터의 작업이 중단될 수 있습니다. 프린터가 대기 상태인지 확인하십시오.</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>메인보드를 초기화하면 프린터의 작업이 중단될 수 있습니다. 프린터가 대기 상태인지 확인하십시오.</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>네트워크 오류!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>연결하지 못했습니다!</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>이미지를 STL로 변환하지 못했습니다!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>모델을 자르는 중에 문제가 발생했습니다!</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>장치를 사용할 수 없습니다. 확인하십시오.</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>한 번에 하나씩 출력할 때 익스트루더가 모델과 충돌합니다. 모델 간 간격을 넓히십시오.</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>새 버전의 펌웨어를 다운로드했습니다. 지금 업그레이드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>펌웨어를 업로드했습니다. 프린터를 재부팅하여 업데이트를 완료하십시오.</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>펌웨어를 프린터에 업로드했습니다. 프린터 화면의 안내에 따라 업그레이드를 완료하십시오.</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>출력 파일이 출력 범위를 벗어나 프린터에서 출력할 수 없습니다. </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>한 번에 하나씩 출력할 때 갠트리가 모델과 충돌합니다. 모델의 높이를 낮추십시오.</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>같은 이름의 그룹이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>프로파일을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>프로파일 가져오기를 완료했습니다.</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>잘못된 그룹 이름입니다.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>잘못된 프로파일 이름입니다.</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>현재 레이어 설정이 중복됩니다.</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>현재 레이어 데이터가 이미 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>파일을 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>STL, OBJ, 3MF, SLC, STEP, STP 파일이 아니면 여러 파일을 한 번에 열 수 없습니다.</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>이 프린터는 이미 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>프린터가 작업 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>이 프린터는 사용 중입니다.</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>프린터 이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>그룹은 최대 8개까지 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>모델에 오류가 있습니다. 다음 중 하나를 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>이 모델이 플랫폼에 닿아 있지 않습니다. 플랫폼에 놓으시겠습니까?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>두 익스트루더로 출력할 때 X축 출력 범위는 %1mm입니다.</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>다음 기능(래프트, 서포트 수평 확장, 퍼지 스킨, 외경 보정, 재료 수축 보정, Z 보정, Z 홉) 중 하나를 사용하여 모델이 출력 범위를 벗어납니다. 슬라이스를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>플랫폼에 닿지 않은 모델이 있습니다. 슬라이스를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>모델을 복구했습니다.</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>와이프 타워가 플랫폼을 벗어났습니다. 슬라이스를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>사용할 수 있는 절단면이 없습니다. 먼저 마우스로 면을 그린 후 자르기 기능을 사용하십시오.</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>사용할 수 있는 펌웨어가 없습니다.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>사용할 수 있는 프린터가 없습니다.</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>사용할 수 있는 프린터가 없습니다. &quot;펌웨어 업데이트&quot; 기능을 사용하기 전에 %1을(를) USB로 연결하십시오.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>한 번에 하나씩 출력할 때는 두 익스트루더를 함께 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>한 번에 하나씩 출력할 때는 지정 높이에서 일시 정지할 수 없습니다.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>한 번에 하나씩 출력할 때는 와이프 타워를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>한 번에 하나씩 출력할 때는 와이프 월을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>파일이 없거나 %1 파일을 열 수 있는 응용 프로그램을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>이미지를 열지 못했습니다!</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>메모리가 부족합니다!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>메모리가 부족합니다! [편집]--[실행 취소 기록 비우기]를 눌러 메모리를 확보해 보십시오.</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>모델의 사전 압출 경로가 겹칩니다. 모델 간 간격을 넓히십시오.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>같은 이름의 프로파일이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>대칭/복제 모드로 출력할 때는 성공률을 높이기 위해 래프트를 추가하는 것이 좋습니다. 래프트를 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>트리형 서포트를 플레이트에 고정하려면 래프트나 브림을 추가하는 것이 좋습니다. 래프트나 브림을 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>와이프 월을 플레이트에 고정하려면 래프트나 브림을 추가하는 것이 좋습니다. 래프트나 브림을 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>와이프 월을 추가하시겠습니까? 듀얼 압출 출력에서는 대기 중인 익스트루더에서 흘러나온 재료를 닦아내도록 와이프 월을 추가하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>듀얼 압출 모델은 싱글 익스트루더 프린터에서 올바르게 출력되지 않습니다. 싱글 익스트루더 출력으로 변환하시겠습니까?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>이 프린터는 듀얼 익스트루더 독립 동작을 지원하지 않습니다. 싱글 익스트루더 출력으로 변환하시겠습니까?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>종류가 다른 서포트는 함께 사용할 수 없습니다. 기존 서포트를 삭제하고 서포트 종류를 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>닫기 전에 이 파일의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>모델의 래프트가 겹칩니다. 모델 간 간격을 넓히십시오.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>%1 파일을 제거하지 못했습니다. 다른 파일 이름으로 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>모델을 복구하는 중에 문제가 발생했습니다!</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>메인보드를 초기화하는 중에 오류가 발생했습니다!</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>메인보드 초기화를 완료했습니다.</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1의 이름 길이가 36바이트 제한에 도달했습니다. 이름을 줄이고 파일을 다시 불러온 후 출력하십시오.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>파일 이름이 36바이트를 넘어 USB나 Wi-Fi로 3D 프린터에 보낼 수 없습니다. 이름을 %1(으)로 줄이시겠습니까?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>펌웨어를 전송하는 중에 문제가 발생했습니다!</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>출력 파일을 전송하는 중에 문제가 발생했습니다!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>슬라이스하는 중에 문제가 발생했습니다!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>최신 버전의 Quovin 3D Slicer를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Quovin 3D Slicer의 새 버전이 있습니다. 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>시작 레이어는 끝 레이어보다 작아야 합니다.</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0부터 Quovin 3D Varrow를 지원하지 않습니다. www.quovin3d.example에서 최신 DLP 슬라이싱 소프트웨어를 다운로드하십시오.</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>수평 확장 후 서포트가 출력 범위를 벗어납니다. 슬라이스를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>이전 작업이 진행 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>프린터의 TF 카드 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>상단/하단 레이어가 너무 얇아 잘 출력되지 않습니다(%1mm/%2mm). 슬라이스하시겠습니까?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>펌웨어 업데이트 작업이 진행 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>알 수 없는 오류!</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>듀얼 압출 G-code는 싱글 익스트루더 프린터에서 출력할 수 없습니다.</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>그래픽 카드가 이전 버전의 OpenGL만 지원합니다. OpenGL 2.1 이상을 지원하도록 드라이버를 업데이트하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>이 프린터는 듀얼 익스트루더 독립 동작을 지원하지 않아 이 G-code를 출력할 수 없습니다.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>서포트가 있는 모델에는 &quot;면을 바닥에 놓기&quot; 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>펌웨어를 업데이트하기 전에 모든 연결을 끊어야 합니다. 모든 연결을 끊으시겠습니까?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>꽃병 모델에 서포트를 사용하면 내부에 매달린 서포트 때문에 출력이 실패할 수 있습니다. 슬라이스를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>파일 이름이 너무 길어 %1에 표시할 수 없습니다(30바이트). 이름을 &quot;%2&quot;(으)로 줄이시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>출력을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>고속 키트와 펌웨어 버전 3.0으로 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>모델을 분할할 수 없습니다.</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>피드백 제목을 입력하십시오.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>피드백 내용을 입력하십시오.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>피드백 제목이 너무 깁니다. %1바이트를 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>피드백 내용이 너무 깁니다. %1바이트를 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>파일은 %1개까지만 첨부할 수 있습니다.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>첨부 파일의 크기는 %1M를 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>피드백을 보내는 중에 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>소중한 의견 감사합니다. 보내주신 의견을 바탕으로 개선하겠습니다.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>피드백 보내기를 중단하시겠습니까?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>메뉴 막대의 [출력]-&gt;[프린터 기종]에서 프린터 기종을 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>면을 두 번 클릭하면 빌드 플레이트에 닿도록 놓습니다.</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>레이어별 설정 &quot;%1&quot;의 두 범위가 같은 레이어를 포함합니다. 슬라이스하기 전에 수정하십시오.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>파일의 일부를 읽을 수 없어 제외했습니다: 좌표가 숫자가 아니거나 범위를 벗어난 점이 있는 면 %1개, 읽을 수 없는 줄 %2개.</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>기본 제공 슬라이스 프로파일을 불러오지 못했습니다. 슬라이스 대화 상자에는 불러온 프로파일만 표시됩니다:</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>연결을 끊는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>연결하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>종료하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>작업이 아직 끝나지 않았습니다. 잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>%1을(를) 저장하지 못했습니다. 폴더에 새 파일을 만들 수 없으며, 저장에 실패하면 파일이 손실되므로 파일을 그 자리에서 덮어쓰지 않습니다. 다른 폴더에 저장하십시오.</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>슬라이스 엔진이 다음 설정을 지원하지 않아, 이 설정 없이 슬라이스했습니다:
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>설정을 저장하지 못했습니다: %1 파일에 쓸 수 없습니다. 변경한 내용은 프로그램을 닫을 때까지만 유지됩니다.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>파일이 불완전합니다: 마지막 면 이전에 파일이 끝납니다. 모델에서 빠진 면: %1개.</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>와이프 타워가 모델 또는 그 서포트 위에 있어 모델을 관통하여 출력됩니다. 슬라이스를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>선택한 모양의 치수 중 0, 음수 또는 숫자가 아닌 값이 있습니다. 0보다 큰 치수를 입력하십시오.</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>모델이 너무 작아 이미지를 담을 수 없습니다. 너비와 깊이를 늘리십시오.</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>모델이 너무 낮아 이미지를 담을 수 없습니다. 높이를 늘리십시오.</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>모양이 너무 가늘어 이미지를 둘레에 감을 수 없습니다. 직경을 늘리십시오.</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>모양이 너무 큽니다. 둘레에 이미지를 감으면 한 모델이 담을 수 있는 면의 수를 넘습니다. 직경을 줄이십시오.</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>솔리드 끝부분이 전체 높이만큼 두껍습니다. 솔리드 두께를 줄이거나 높이를 늘리십시오.</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>벽이 반지름만큼 두껍습니다. 바닥 두께를 줄이거나 직경을 늘리십시오.</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>복구할 수 없어 원래대로 둔 파트: %1개.</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>모델을 가능한 한 복구했지만 아직 결함이 남아 있습니다.</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>플랫폼에 자른 부품을 놓을 빈 공간이 없어 부품이 모델이 있던 자리에 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; 슬라이스 프로파일의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>결함이 있는 모델: %1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>파일의 일부를 읽을 수 없어 제외했습니다: 좌표가 숫자가 아니거나 범위를 벗어난 점이 있는 면 %1개.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>파일의 일부를 읽을 수 없어 제외했습니다: 읽을 수 없는 줄 %1개.</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>이 모델은 슬라이스할 수 없습니다: 기기가 출력할 수 있는 범위를 벗어납니다.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1: %2~%3 mm, 플랫폼 범위(%4~%5 mm)를 벗어남</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>높이: %1 mm, 기기 높이 %2 mm 초과</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>높이: %1 mm, 첫 레이어의 중간(%2 mm)보다 낮음</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>업데이트 서비스가 설정되어 있지 않아 새 버전을 확인할 곳이 없습니다.</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>프린터에 저장된 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>출력을 일시 정지하시겠습니까?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>%1 mm에서 %2 mm 사이에는 아무것도 출력되지 않습니다. 그 위의 부분은 공중에 출력됩니다.</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>작업의 레이어가 %1개뿐이므로 다음 일시 정지 레이어에서 출력이 멈추지 않습니다: %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>이유: %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>다른 기종</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>공간 부족</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>전송 중지됨</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>전송 대기 중</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>다음 프린터에 작업이 전달되지 않았습니다:</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>작업을 받을 프린터를 체크하세요.</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>체크한 프린터 중 대기 중인 프린터가 없습니다. 작업은 대기 중인 프린터로만 전송됩니다.</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>프린터가 받을 수 있는 작업이 없습니다.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>여기에는 와이프 타워를 놓을 수 없습니다. 받침이 플랫폼 밖으로 벗어납니다. 플랫폼의 더 안쪽을 클릭하십시오.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>여기에는 와이프 타워를 놓을 수 없습니다. 모델이나 그 서포트 위에 놓이게 됩니다. 플랫폼의 빈 곳을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>플랫폼에 빈 공간을 찾지 못한 복사본: %2개 중 %1개. 플랫폼 옆에 놓여 있습니다.</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>플랫폼에 들어가지 않은 모델: %2개 중 %1개. 플랫폼 밖으로 벗어나 있습니다.</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>절단면이 선택한 모델을 지나지 않아 자를 것이 없습니다. 절단면을 모델 안으로 옮기십시오.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>폴더 %1이(가) 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>파일 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1은(는) 폴더입니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>메일 주소에 줄 바꿈이나 꺾쇠괄호가 들어 있습니다.</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>메일 서버가 설정되어 있지 않습니다. %1은(는) 임시 이름입니다.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>메일 서버의 인증서를 신뢰할 수 없습니다.</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>메일 서버가 요청을 거부했습니다 (응답 %1).</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>메일 서버의 응답을 해석할 수 없습니다.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>메일 서버가 암호화를 지원하지 않아 비밀번호를 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>%1 ms 안에 메일 서버에 연결할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>메일 서버가 %1 ms 안에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>메일 서버로 메시지를 보내는 작업이 %1 ms 후 시간 초과되었습니다.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>메일 서버가 연결을 거부했습니다.</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>메일 서버의 주소를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>메일 서버가 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>메일 서버에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>첨부 파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>%1에서 %2 사이의 값만 사용할 수 있습니다. %3을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>숫자가 아닙니다. %1에서 %2 사이의 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>%3은(는) %1 mm에서 %2 mm 사이에 아무것도 출력되지 않습니다. 그 위의 부분은 공중에 출력됩니다.</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>%1 mm에서 %2 mm 사이에는 아무것도 출력되지 않습니다. 그 위의 부분은 그곳에서 서포트 위에 놓이며 아래 부분과 분리되어 출력됩니다.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>%3은(는) %1 mm에서 %2 mm 사이에 아무것도 출력되지 않습니다. 그 위의 부분은 그곳에서 서포트 위에 놓이며 아래 부분과 분리되어 출력됩니다.</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>%1(으)로 반올림했습니다. 이 필드가 가질 수 있는 가장 가까운 값입니다.</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1은(는) 올바른 네트워크 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1이(가) 연결을 거부했습니다. 이 포트에서 연결을 받는 프린터가 없습니다.</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1이(가) 응답하지 않았습니다. 주소와 프린터가 켜져 있고 이 네트워크에 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1이(가) 연결을 받았지만 프린터로 응답하지 않았습니다. 포트를 확인하십시오.</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>인쇄 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>이 출력물은 슬라이스할 수 없습니다: 기기가 출력할 수 있는 범위를 벗어납니다.</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>와이프 타워가 플랫폼 밖으로 벗어납니다.</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>와이프 타워 주위의 래프트가 플랫폼 밖으로 벗어납니다.</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>와이프 타워 주위의 브림이 플랫폼 밖으로 벗어납니다.</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>와이프 타워 주위의 스커트가 플랫폼 밖으로 벗어납니다.</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>플랫폼 밖: %1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>스커트 또는 브림</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>여기에는 와이프 타워를 놓을 수 없습니다. 슬라이스할 때 타워 주위에 놓이는 래프트, 브림 또는 스커트가 플랫폼 밖으로 벗어납니다. 플랫폼의 더 안쪽을 클릭하십시오.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>이 모양에 쓰기에는 그림의 픽셀이 너무 적습니다: 그림은 %1 x %2 픽셀입니다. 더 큰 그림을 사용하세요.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>웹 페이지 %1을(를) 열 수 없습니다: 웹 브라우저를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>읽기 중단</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>프린터가 %1초 동안 아무것도 받지 않았습니다.</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>복사하는 동안 계속 변경되었습니다</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>(X %1~%2 mm, Y %3~%4 mm 부분)</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>%1 mm에서 %2 mm 사이에서 그 위의 부분은 서포트만으로 받쳐집니다.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>%3은(는) %1 mm에서 %2 mm 사이에 아무것도 출력되지 않습니다. 그 위의 부분은 서포트만으로 받쳐집니다.</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>Y %1 mm, X %2 ~ %3 mm의 퍼지 라인이 첫 번째 레이어가 인쇄하는 부분 아래를 지나며, 플랫폼의 다른 쪽 가장자리에서도 마찬가지입니다. 첫 번째 레이어가 그 위에 인쇄됩니다. 모델을 플랫폼의 앞쪽 또는 뒤쪽 가장자리에서 멀리 옮기십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>&quot;%1&quot;을(를) 실행하지 않았습니다: 선택했던 모델이 더 이상 플랫폼에 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>&quot;%1&quot;을(를) 실행하지 않았습니다: 선택했던 모델이 그사이에 변경되었습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>%1을(를) 찾을 수 없습니다. 마지막으로 연 뒤 이동되었거나 삭제되었습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>&quot;%1&quot;을(를) 실행하지 않았습니다: 그사이에 플랫폼이 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>오른쪽 냉각 온도</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>왼쪽 냉각 온도</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>사용자 지정 재료</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>전도성 PLA</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>플렉시블 필라멘트</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>우드</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>정밀</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>여백</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>정방향</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역방향</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>익스트루더 현재</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>익스트루더 목표</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>오른쪽 현재</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>오른쪽 목표</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>왼쪽 현재</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>왼쪽 목표</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>플랫폼 현재</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>플랫폼 목표</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>출력 중 익스트루더 온도입니다.</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>빌드 플레이트를 적절한 온도로 유지하면 안착력이 향상되고
큰 모델의 휨을 막는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>출력을 시작하기 전에 열평형을 유지하는 시간입니다.
0으로 설정하면 목표 온도에 도달하는 즉시
출력을 시작합니다.</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>품질을 높이기 위해 레이어별로 출력 온도를 설정합니다.</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>온도를 제어할 모듈을 선택합니다. 추가한 설정은
출력 중에 적용됩니다.</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>선택한 온도 제어 시작 레이어를 포함합니다.</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>선택한 온도 제어 끝 레이어를 포함합니다.</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>각 레이어의 두께입니다. 레이어가 얇을수록 시간이 더 걸리지만
모델이 더 잘 출력됩니다.</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>얇은 레이어로 출력할 때 첫 레이어를 상대적으로 두껍게 하면
안착력이 향상되고 평평하지 않은 빌드 플레이트에도 대응하기 쉽습니다.</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>압출하는 동안 익스트루더가 움직이는 기본 속도로,
이후의 각 속도를 계산하는 기준값입니다.</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>필라멘트를 압출하지 않을 때 익스트루더가 움직이는 속도입니다.</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>압출 중 최저 이동 속도입니다.</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>첫 레이어의 출력 속도를 제한하여 안착력을 높입니다.
래프트를 사용하면 이 제한은 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>첫 레이어의 이동 속도를 제한하여 안착력을 높입니다.
래프트를 사용하면 이 제한은 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>처음 몇 레이어를 감속하여 출력 성공률을 높입니다. 예를 들어
3레이어, 30mm/s로 설정하면 레이어 2부터 레이어 4까지의 속도가
30mm/s가 됩니다. 첫 레이어는 이 설정의 영향을 받지 않으며,
0으로 설정하면 이 설정은 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>&quot;오버행 감속&quot;을 사용하면 벽의 압출 라인이 
오버행 정도에 따라 여러 그룹으로 나뉘고, 
그룹마다 다른 출력 속도가 적용됩니다.</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>익스트루더가 이동하거나 전환하기 전에 노즐 안으로 되당기는 필라멘트 길이로,
스트링과 흘러내림을 막는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>리트랙션 횟수를 줄이지만 상단 솔리드 레이어에 스트링이 생기기 쉽습니다.
이 문제를 피하려면 &quot;아니요&quot;를 선택하십시오.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>쉘을 만드는 경로의 겹침 수입니다. 경로가 많을수록 쉘이 두꺼워집니다.</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>얇은 벽 안에서 외벽끼리 겹칠 수 있는 최대 양입니다.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>가장 바깥쪽 외벽을 출력하는 속도(기본 출력 속도에 대한 비율)입니다.</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>가장 바깥쪽 외벽의 출력 속도를 제한합니다.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>출력 후 보이는 안쪽 외벽을 출력하는 속도
(기본 출력 속도에 대한 비율)입니다.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>출력 후 보이지 않는 안쪽 외벽을 출력하는 속도
(기본 출력 속도에 대한 비율)입니다.</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>레이어 시작점을 선택하는 규칙을 정합니다.</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>모든 레이어의 시작점을 지정한 XY 위치에 최대한 가깝게 정렬합니다.</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>&quot;안쪽 오목한 점&quot;을 우선 시작점으로 사용하고, 없으면
&quot;지정 위치에 가장 가까운 점&quot;을 시작점으로 사용합니다.</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>레이어 시작점을 모델 전체에 무작위로 분산합니다.</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>모든 레이어 시작점을 정렬할 X 좌표입니다.</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>모든 레이어 시작점을 정렬할 Y 좌표입니다.</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>필요할 때 시작점 위치를 조정하여 &quot;지정 위치에 가장 가까운 점&quot;
이외의 위치도 시작점으로 선택할 수 있게 합니다.
세워진 부조를 출력할 때는 &quot;아니요&quot;를 선택하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>모델 윗면의 솔리드 레이어 수입니다.</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>모델 아랫면의 솔리드 레이어 수입니다.</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>모델 내부의 채움 정도를 정합니다.</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>모델 내부의 인필 패턴을 정합니다. 육각형 인필은 강도가 가장 높고
라인 인필은 출력 시간이 가장 짧습니다. 삼각형 인필은 라인 인필보다
시간이 조금 더 걸리지만 레이어 간 결합력이 더 좋습니다.</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
3D 인필은 3차원 나선형 인필로, 주로 인필 밀도가 낮을 때 사용하며
이때는 인필 병합 기능을 끄는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>첫 레이어의 인필 경로 방향입니다(삼각형 인필은 모든 레이어의
경로 방향이 같습니다).</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>인접한 두 인필 레이어의 경로가 이루는 각도입니다.</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>인필과 외벽이 겹치는 양(압출 폭에 대한 비율)입니다.</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>이음새 없는 단일 레이어 모델을 출력할 때 사용합니다. 이 경우
외벽 쉘 수는 1, 인필 밀도는 0으로 고정되며,
상단 솔리드 레이어 수의 기본값은 0입니다.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>상단과 하단 솔리드 인필을 출력하는 속도(기본 출력 속도에 대한 비율)입니다.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>내부 인필을 출력하는 속도(기본 출력 속도에 대한 비율)입니다.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>겹치는 인필을 병합하여 출력 속도를 높입니다.
병합하면 인필은 두꺼워지지만 외벽 두께는 변하지 않습니다.
솔리드 인필의 병합 후 레이어 높이는
0.2mm 이하를 권장합니다.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>겹치는 인필을 병합하여 출력 속도를 높입니다.
병합하면 인필은 두꺼워지지만 외벽 두께는 변하지 않습니다.
스파스 인필의 병합 후 레이어 높이는
0.36mm 이하를 권장합니다.</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>레이어의 출력 면적이 임계값보다 작으면 Quovin 3D Slicer는
그 레이어에서 인필을 병합하지 않아 출력 시간을 늘리고,
다음 레이어를 출력하기 전에 필라멘트가 식도록 합니다.</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>일정한 레이어 간격마다 솔리드 레이어를 강제로 넣어 모델을 더
튼튼하게 합니다. 0이면 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>강제로 추가하는 솔리드 레이어 수입니다.</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>인필 레이어 제어 명령을 추가합니다. 모델 설계에 따라
부분적으로 재료의 강도를 높이는 데 유용합니다. 시작 레이어부터
끝 레이어까지 지정한 인필 유량으로 제어합니다.</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>면적이나 폭이 설정값보다 작은 부분은 인필 밀도를 높여
모델을 보강합니다.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>라인형 서포트를 출력하는 속도(기본 출력 속도에 대한 비율)입니다.</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>모델과 서포트 사이의 최소 수평 간격을 정합니다.
간격이 있으면 서포트를 제거하기 쉽습니다.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>모델과 서포트 사이의 수직 간격을 정합니다.
간격이 있으면 서포트를 제거하기 쉽습니다.</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>래프트와 서포트 사이의 수직 간격을 정합니다.
간격이 있으면 서포트를 제거하기 쉽습니다.</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>라인형 서포트의 경로 모양을 설정합니다. 꺾은선은 제거하기 쉽고
격자는 서포트 구조가 더 안정적입니다.</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>서포트 경로 밀도를 설정합니다. 밀도가 높을수록 서포트가 안정적이지만
출력 시간이 길어지고 필라멘트 소모도 늘어납니다.</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>인접한 서포트 경로 사이의 간격을 정합니다. 간격이 좁을수록 지지면이 깔끔하지만
출력 시간이 더 걸리고 서포트를 제거하기 어렵습니다.</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>서포트 출력 경로와 첫 레이어 인필 출력 경로가 이루는 각도입니다.</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>두께를 두껍게 하면 서포트가 튼튼해지고, 얇게 하면
서포트를 제거하기 쉽습니다.</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>라인형 서포트의 윗면을 솔리드로 하면 모델과 서포트 경계면의 출력 품질이
좋아지지만 서포트를 제거하기 어려워집니다.</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>서포트를 수평으로 확장하여 모델 가장자리에서 서포트가 부족하지 않게 합니다.</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>라인 서포트 영역의 윤곽을 출력할지 선택합니다. 윤곽을 출력하면 영역이
불완전해지는 문제를 막고, 출력하지 않으면 서포트를 제거하기 쉽습니다.</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>서포트 받침판을 추가하면 서포트 출력이 안정됩니다.</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>바닥 밀도가 높을수록 서포트가 튼튼해지지만 출력 시간이 길어집니다.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>트리형 서포트를 출력하는 속도(기본 출력 속도에 대한 비율)입니다.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>트리형 서포트 쉘을 만드는 경로의 겹침 수입니다.
경로가 많을수록 외피가 두꺼워집니다.</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Z 홉 매개변수를 자동으로 설정합니다. 익스트루더가 이동할 때
익스트루더를 올리거나 플랫폼을 내려, 트리 서포트가
익스트루더에 부딪혀 쓰러지지 않게 합니다.</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>모델 아래에 래프트를 만듭니다. 안착력이 향상되고 평평하지 않은 빌드 플레이트에도 대응하기 쉽습니다.</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>모델 첫 레이어의 윤곽에서 래프트까지의 오프셋입니다.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>모델과 래프트 사이의 수직 간격을 정합니다. 간격이 있으면 래프트를 제거하기 쉽습니다.</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>래프트 위 첫 레이어의 압출 비율을 설정합니다. 압출 비율이 높을수록
첫 레이어는 좋아지지만 래프트를 제거하기 어려워집니다.</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>래프트 위 첫 레이어의 출력 속도를 제한하여 모델이 래프트에 더 잘 붙게 합니다.</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>하단 레이어 높이를 높이면 평평하지 않은 빌드 플레이트에서 안착력이 향상됩니다.
빌드 플레이트 온도가 높을 때는 두꺼운 래프트가 단열 효과도 더 좋습니다.</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>하단 경로 폭을 넓히면 래프트가 빌드 플레이트에 붙기 쉽지만,
경로가 넓을수록 출력 속도를 낮춰야 합니다.</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>채움 밀도가 높을수록 래프트가 빌드 플레이트에 안정적으로 붙지만
출력 시간이 길어집니다.</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>레이어 높이가 높고 압출 폭이 넓을수록 출력 속도를 느리게 해야 합니다.
그렇지 않으면 익스트루더가 제때 압출하지 못합니다.</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>중간 래프트(전환 레이어)의 두께입니다.</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>중간 래프트(전환 레이어)의 레이어 수입니다.</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>출력 속도가 느릴수록 전환 레이어가 하단 레이어에 잘 붙지만
출력 시간이 더 걸립니다.</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>래프트 상단 솔리드 레이어의 두께입니다.</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>상단 래프트의 레이어 수입니다. 빌드 플레이트 온도가 %1보다 높으면
단열 효과를 높이기 위해 레이어를 더 출력하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>속도가 느릴수록 상단 래프트의 표면이 매끄러워지지만
출력 시간이 길어집니다.</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>모델을 출력하기 전에 추가 압출 경로를 출력하여 이후의 압출을 안정시킵니다.</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>사전 압출 경로와 모델 첫 레이어 윤곽 사이의 간격을 정합니다.</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>사전 압출 경로의 길이를 정합니다.</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>필라멘트를 사전 압출하는 속도입니다.</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>모델 주위에 벽을 만들어 대기 중인 익스트루더에서 흘러나온 재료를 닦아냅니다.
듀얼 압출 출력에서는 사용하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>와이프 월을 만드는 경로의 겹침 수입니다. 경로가 많을수록
벽이 튼튼해지지만 출력 시간이 더 걸립니다.</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>모델과 와이프 월 사이의 간격을 정합니다.</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>와이프 월을 출력하는 속도입니다.</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>모델 하단 레이어의 윤곽을 넓혀 브림을 만듭니다.
모델 가장자리를 플레이트에 고정하여 휨을 막습니다.</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>모델과 빌드 플레이트의 접촉 면적입니다. 접촉 면적이
이 값보다 작으면 브림이 자동으로 추가됩니다.</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>브림의 폭입니다. 브림이 넓을수록 안정적이지만
출력 시간이 더 걸립니다.</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>간격이 작으면 결합 강도가 높아지고,
간격이 크면 떼어내기 쉽습니다.</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>브림 레이어가 많을수록 모델 가장자리가 잘 고정되지만
제거하기 어려워집니다.</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>브림을 출력하는 속도입니다.</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>압출 경로의 폭입니다. 기본값은 노즐 지름과 같은 0.4mm입니다.</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>모델이 지나치게 세밀할 때 압출 경로의 해상도를 정합니다. 값이 클수록
경로 좌표 해상도는 낮아지지만 압출 정밀도는 높아집니다.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>모든 압출 동작에 적용하는 압출 배율입니다.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>첫 레이어 압출 동작에 적용하는 압출 배율입니다.</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>윗면을 한 번 더 지나가되 이번에는 아주 적은 양의 재료만 압출합니다.
윗면의 플라스틱을 더 녹여 표면을 더 매끄럽게 만듭니다.
노즐 안의 압력을 높게 유지하여 표면의 주름이
재료로 채워지도록 합니다.</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>외벽을 출력할 때 무작위로 흔들어
표면이 거칠고 보송한 질감이 되게 합니다.</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>부품의 바깥 윤곽에만 흔들림을 적용하고 구멍에는 적용하지 않습니다.</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>흔들림을 주는 폭입니다. 내벽은 변하지 않으므로
외벽 폭보다 작게 하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>각 선분에 추가하는 무작위 점 사이의 평균 거리입니다.
폴리곤의 원래 점은 버려지므로 매끄러움을 높이면
해상도가 낮아집니다. 이 값은 퍼지 스킨 두께의
절반보다 커야 합니다.</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>노즐이 일정 시간 동안 압출할 수 있는 재료의 양을 나타내는 매개변수입니다.
재료마다 값이 다르며, 압출량이 많을수록
출력 속도를 높일 수 있습니다.</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>냉각 팬을 켜는 시점을 설정합니다.</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>레이어 구조에 따라 팬 속도를 다르게 설정할 수 있습니다.
모델 구조에 맞게 풍량을 설정하여 냉각 품질을 높입니다.</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>프린터 후면 냉각 팬의 상태를 설정합니다.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>한 레이어의 출력 면적이 면적 임계값보다 작으면 프린터가
감속하여 필라멘트가 식을 시간을 충분히 확보합니다.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>한 레이어의 출력 면적이 면적 임계값보다 작으면 프린터가
출력을 지연하여 필라멘트가 식을 시간을 충분히 확보합니다.
지연 면적 임계값이 0이면 냉각을 위해 지연하지 않습니다.</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>필라멘트 냉각을 위한 최대 지연 시간입니다.</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>모델의 %1축 크기를 보정합니다. 양수로 설정하면 확대하고
음수로 설정하면 축소합니다.</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>압출 경로를 조정하여 출력 오차를 보정합니다.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>모델의 외경을 조정합니다. 양수로 설정하면 치수가 커지고
음수로 설정하면 치수가 작아집니다.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>모델의 내경을 조정합니다. 양수로 설정하면 치수가 커지고
음수로 설정하면 치수가 작아집니다.</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>와이프 타워를 출력하는 속도입니다.</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>아래에서 위로 뻗는 기둥 가지로 모델을 지지합니다.
불규칙한 표면을 지지하기에 적합하며 필라멘트 소모가 적습니다.</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>필러로 서포트 영역을 지정하면 슬라이스 후 그 영역에
라인형 서포트가 생성됩니다. 넓고 평평한 면을 지지하기에
적합하지만 필라멘트 소모가 많습니다.</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>모델 표면에 서포트가 필요한지 판단하는 매개변수입니다.
값이 클수록 서포트가 적어집니다.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>서포트 기둥의 지름입니다. 지름이 클수록
튼튼하지만 제거하기 어려워집니다.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>하단 기둥의 지름입니다. 받침 지름이 클수록 서포트가
빌드 플레이트에 잘 붙지만 제거하기 어려워집니다.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>서포트 하단 굵은 부분의 높이입니다. 받침이 높을수록
서포트 하단이 튼튼하지만 제거하기 어려워집니다.</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>필러의 서포트 영역 폭을 지정합니다. 필러가 작을수록
영역을 세밀하게 지정할 수 있지만 자동 서포트와 슬라이스 시간이
 길어지고 수동으로 추가하거나 삭제하기 어려워집니다.</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>빌드 플레이트에 닿는 서포트만 만듭니다.</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>자르기가 끝나면 새 모델은 원래 위치에 그대로 있으며
더 이상 자동으로 이동하지 않습니다.</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>툴 경로를 최적화하고 경로의 스팬을 줄여
허공에 출력하는 부분의 품질을 높입니다.</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>허공 영역이 지정한 임계 면적보다 작으면
브릿지 기능을 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>기준 속도에 대한 브릿지 출력 속도의 비율입니다.</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>이동할 때 익스트루더를 올리거나 플랫폼을 내려
익스트루더가 모델에 부딪히지 않게 합니다.</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>익스트루더가 이동할 때 익스트루더를 올리거나
플랫폼을 내리는 높이입니다.</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>이동 거리가 지정한 값보다 짧으면
Z 홉을 하지 않습니다.</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>모델 하나를 완전히 출력한 후 다음 모델을 출력합니다. 노즐이 모델 사이를
오가며 생기는 스트링을 줄일 수 있습니다.</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>노즐 중심에서 익스트루더 가장자리까지의 최대 거리입니다. 
익스트루더와 모델의 충돌을 피하려면 
모델 간격이 이 거리보다 커야 합니다. 래프트나 브림을
사용하면 래프트나 브림의 최대 폭만큼 
모델 간격을 더 넓혀야 합니다.</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>노즐 하단에서 Y축 나사까지의 최소 거리입니다. 
갠트리와 모델의 충돌을 피하기 위해 이 높이를 넘을 수 있는
모델은 하나뿐입니다.</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>모델 파일</translation>
    </message>
</context>
<context>
    <name>unit</name>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.quovin3d.example&quot;&gt;www.quovin3d.example</source>
        <translation>&lt;a href=&quot;https://www.quovin3d.example&quot;&gt;www.quovin3d.example</translation>
    </message>
</context>
</TS>
