/*
 * Stands in for musl's internal src/internal/libm.h: only what exp, log and
 * pow use, under the names they use, with the error helpers renamed and
 * made static so that no symbol here can clash with the C library's.
 *
 * Not part of musl; the copyright of the definitions below is musl's
 * (MIT, see LICENSE).
 */
#ifndef ZUB_LIBM_SHIM_H
#define ZUB_LIBM_SHIM_H

#include <float.h>
#include <math.h>
#include <stdint.h>

/* double_t must be double: with excess precision the results would differ
   from every other build.  */
_Static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must be evaluated in double");

/* Never the fused multiply-add paths, even where the compiler could use
   one: the same bits on every CPU.  */
#define ZUB_LIBM_FMA 0

/* Out of sight of other modules of an ELF program; Windows' PE files have
   no symbol visibility (GCC warns and ignores it there).  */
#ifdef _WIN32
#define hidden
#else
#define hidden __attribute__((__visibility__("hidden")))
#endif

/* Support non-nearest rounding mode.  */
#define WANT_ROUNDING 1
/* Signaling NaNs are not supported.  */
#define WANT_SNAN 0
#define issignaling_inline(x) 0
#define TOINT_INTRINSICS 0

/* Helps static branch prediction so hot path can be better optimized.  */
#ifdef __GNUC__
#define predict_true(x) __builtin_expect(!!(x), 1)
#define predict_false(x) __builtin_expect(x, 0)
#else
#define predict_true(x) (x)
#define predict_false(x) (x)
#endif

/* Evaluate an expression as the specified type.  */
static inline double eval_as_double(double x)
{
	double y = x;
	return y;
}

/* fp_barrier returns its input, but limits code transformations
   as if it had a side-effect (e.g. observable io) and returned
   an arbitrary value.  */
static inline double fp_barrier(double x)
{
	volatile double y = x;
	return y;
}

/* fp_force_eval ensures that the input value is computed when that's
   otherwise unused.  */
static inline void fp_force_eval(double x)
{
	volatile double y = x;
	(void)y;
}

#define asuint64(f) ((union{double _f; uint64_t _i;}){f})._i
#define asdouble(i) ((union{uint64_t _i; double _f;}){i})._f

/* Error handling: the results musl's __math_* functions give.  */
static inline double zub_math_xflow(uint32_t sign, double y)
{
	return eval_as_double(fp_barrier(sign ? -y : y) * y);
}

static inline double zub_math_uflow(uint32_t sign)
{
	return zub_math_xflow(sign, 0x1p-767);
}

static inline double zub_math_oflow(uint32_t sign)
{
	return zub_math_xflow(sign, 0x1p769);
}

static inline double zub_math_divzero(uint32_t sign)
{
	return fp_barrier(sign ? -1.0 : 1.0) / 0.0;
}

static inline double zub_math_invalid(double x)
{
	return (x - x) / (x - x);
}

#endif
