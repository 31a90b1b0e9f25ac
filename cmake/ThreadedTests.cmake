# The test files whose code runs on more than one thread, as <lib>_<Unit>. Each
# carries the ctest label "threaded"; a tree configured with -DQX_TSAN=ON
# builds only these into its test programs, under ThreadSanitizer, through the
# target qx_threaded_tests (./test.sh runs them). A new threaded test file
# joins with one line.
set(QX_THREADED_TESTS
  # A mesh file read ahead on a thread of its own, taken over by its load.
  qxmesh_MeshLoaderTest
  # The graph library: the thread rule's check and every task kind on a worker.
  graph_ThreadOwnerTest
  graph_WorkerThreadTest
  graph_RenderMeshTest
  graph_GcodeRendererTest
  graph_GcodeModelTest
  # A project saved and read on a worker while the window asks its name.
  graph_ProjectManagerImplTest
  # The cut and the split on the task thread, their results entered on the GUI thread.
  graph_EditManagerCutTest
  graph_EditManagerGroupTest
  # Automatic supports generated on a worker under a lease, added on the GUI thread.
  graph_EditManagerSupportTest
  # The G-code reader, split and estimate, which share their work out over cores.
  gcode_GcodeParserTest
  gcode_GcodeConsumeTest
  gcode_PiecewiseEstimateTest
  gcode_SplitGcodeCmdLayerTest
  gcode_ParallelPartsTest
  # The slicing bridge: a slice cancelled from another thread, and a slice of
  # the graph library's document on a worker while the view draws.
  engine_QXEngineTest
  engine_DocumentSliceTest
  # The slicer program's engine runs for the bands of layer heights, several at once.
  slicer_program_BandSlicerTest
  # The engine's G-code rewritten on a thread while another writes it.
  slicer_program_GcodeRewriterTest
  # A model's surface checked on a thread while the rest of its conversion reads it.
  slicer_program_ModelConverterTest
  # The printer library against its simulator's threads.
  com_ComLineReaderTest
  com_ComSocketTest
  com_ComCommandsTest
  com_ComTransferTest
  com_PrinterSimTest
  com_SimFaultTest
  # The printer connections' command queue, fed and drained by two threads.
  qxprinter_ComCmdQueTest
  # The device utilities' listings, asked for from three threads at once.
  qxprinter_ComUtilsTest
  # The back end's wait events.
  qxback_WaitEventTest
  qxback_DblEventTest
  # The model gallery's thread, reading and copying beside the GUI thread.
  qxback_ModelGalleryThdTest
)

# Not yet here: tests that let Qt hand data between their threads (queued
# calls delivered while the worker still runs, a QThread's end): the task
# thread's and the graph facade's. Qt 5 is not built with ThreadSanitizer and
# hands a queued call over under a futex lock the sanitizer cannot see, so
# every such hand-over shows as a race inside Qt; a suppression wide enough to
# hide them (libQt5Core) would hide every race on a QThread too. Such a test
# joins once it delivers its queued calls after the worker has stopped, as
# graph/tests/WorkerThreadTest.cpp does, or with a Qt built for the sanitizer.

if(QX_BUILD_TESTS AND NOT TARGET qx_threaded_tests)
  add_custom_target(qx_threaded_tests)
endif()
