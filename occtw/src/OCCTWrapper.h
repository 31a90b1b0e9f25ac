#pragma once

/*
 * libOCCTWrapper: STEP import over OpenCASCADE behind a small C interface.
 *
 * The program loads this library at run time, so nothing of OpenCASCADE reaches
 * the processes and libraries that never read a STEP file. Only plain C types
 * cross the boundary; no exception leaves it.
 *
 * Memory: everything occtwLoadStep returns belongs to this library until it is
 * handed back to occtwFreeStep, exactly once.
 */

#ifdef __cplusplus
extern "C" {
#endif

#define OCCTW_API __attribute__((visibility("default")))

/* The stages of one load, reported in this order. */
typedef enum occtw_step_load_stage_t {
    OCCTW_STAGE_READ = 0,     /* the file is parsed (fraction 1) */
    OCCTW_STAGE_TRANSFER = 1, /* its shapes and names are in the document (fraction 1) */
    OCCTW_STAGE_MESH = 2,     /* meshing: the fraction is the share of solids meshed, 0 to 1 */
} occtw_step_load_stage_t;

typedef struct occtw_coord3f_t {
    float x, y, z;
} occtw_coord3f_t;

/* One solid as a triangle soup: corners 3i, 3i+1 and 3i+2 form triangle i,
 * counter-clockwise seen from outside, in millimetres and placed where the
 * file puts the solid. */
typedef struct occtw_step_solid_t {
    char* name;       /* UTF-8, NUL-terminated, never null (a solid without a name gets one) */
    int corner_count; /* three per triangle */
    occtw_coord3f_t* corners;
} occtw_step_solid_t;

typedef struct occtw_step_load_result_t {
    int solid_count;
    occtw_step_solid_t* solids;
} occtw_step_load_result_t;

/* Called on the loading thread, inside occtwLoadStep. */
typedef void (*occtw_step_stage_callback_t)(occtw_step_load_stage_t stage, float fraction,
                                            void* user);

/*
 * Reads the STEP file at `path` (UTF-8) and meshes every solid in it (shells
 * that belong to no solid count as solids).
 *
 * code_page: how the file's texts, such as the solids' names, are encoded:
 *   "UTF8" or "SystemLocale" (the encoding of the process's C locale); null or
 *   any other value reads as "UTF8".
 * callback:  may be null; `user` is handed back to it unchanged.
 * deflection: the largest distance between the surface and its triangles, as a
 *   fraction of the size of each meshed edge (relative, so that a part gets the
 *   same triangle count in any unit); 0.005 is half a percent.
 * angle:     the largest angle in radians between the normals of neighbouring
 *   triangles along a curved surface.
 *
 * Returns null when the file cannot be read, holds no shapes, or anything fails
 * on the way; a file whose shapes hold no solid gives a result of 0 solids.
 *
 * The reading and meshing run in the import program beside this library
 * (OCCTWrapperImport): OpenCASCADE may crash on a damaged file or never finish
 * with it, and that process dies instead of the caller. The program is started
 * on the first load and serves the loads after it, so that a file pays only
 * its own reading and meshing. An import that crashes, runs out of memory or
 * takes longer than a limit that grows with the file's size gives null; its
 * program is killed with everything it started and a new one is started and
 * set up before the call returns. The program kept is ended when the calling
 * process ends. Loads on several threads run side by side, each in a program
 * of its own.
 */
OCCTW_API occtw_step_load_result_t* occtwLoadStep(const char* path, const char* code_page,
                                                  occtw_step_stage_callback_t callback, void* user,
                                                  float deflection, float angle);

/* Frees a result of occtwLoadStep and everything it points to; null is ignored. */
OCCTW_API void occtwFreeStep(occtw_step_load_result_t* result);

/* Ends the import program kept for the next load, if any; the next load
 * starts a new one. The library does this itself when the process ends. */
OCCTW_API void occtwEndImport(void);

/* Why the calling thread's last occtwLoadStep gave null, in English, for the
 * log ("damaged STEP file: ..." when the import died); empty after a load that
 * succeeded. Valid until the thread's next load. */
OCCTW_API const char* occtwLastError(void);

/* The two entries as the program resolves them by name. */
typedef occtw_step_load_result_t* (*occtw_load_step_fn)(const char*, const char*,
                                                        occtw_step_stage_callback_t, void*, float,
                                                        float);
typedef void (*occtw_free_step_fn)(occtw_step_load_result_t*);
typedef const char* (*occtw_last_error_fn)(void);

#ifdef __cplusplus
}
#endif
